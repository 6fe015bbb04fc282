/*
 * Runs the panel for guessing the next starting hand. `onNext` decides what it holds: the guess
 * already placed, or else an offer with a list of game counts and a list of stakes. Choosing a
 * stake checks the tickets, records the guess in the model and dispatches it, and
 * `onGuessCommited` later shows the outcome. Each change of content starts with `clearView`, which
 * empties the areas, forgets the offer and ends running actions. `m_gameCount` outlives that, so a
 * chosen count carries over to later offers.
 */
#include "SideGames/Guess/GuessCardsLayer.h"

#include "App/Framework/AppModel.h"
#include "App/Util/NumberText.h"
#include "Shared/Events/GuessCardsEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/PropModel.h"
#include "SideGames/Guess/GuessHelpLayer.h"
#include "SideGames/Guess/GuessPrize.h"
#include "SideGames/Model/GuessCardsModel.h"
#include "UI/Menus/ListMenu.h"
#include "UI/Widgets/LabelRow.h"

namespace {

using MarkSide = ListMenuPanel::MarkSide;

constexpr Size kPanel{950, 150};
constexpr float kSlide = 40;
constexpr float kFontSize = 28;
constexpr float kRefusalToastY = 120;
constexpr int kHidingTag = 1;

GuessCardsModel& guesses() {
    return model<GuessCardsModel>();
}

bool isFreeForced() {
    return guesses().getFreeStatus() == GUESS_FREE_STATUS::Forced;
}

int heldTickets() {
    return model<PropModel>().getPropNum(PropId::BeanTicket);
}

std::string gamesText(int count) {
    return engine::format("猜%d局", count);
}

RefPtr<Label> outlined(const std::string& text, Color color = Colors::White) {
    const auto result = label(text, kFontSize, color);
    // An outline in the text's own colour makes the letters look bolder.
    result->setOutline(color, 1);
    return result;
}

// A node with a green band behind whatever is added to it.
RefPtr<Node> band(Size size) {
    const auto node = make<Node>(size);
    node->add(nineSlice("bg/bg_deep_green_round.png", size, {17, 16, 1, 1}), {.at = size.center(), .opacity = 229});
    node->setAnchor(Anchor::Center);
    return node;
}

// Anchored in the middle of its pieces, each of which follows a gap.
RefPtr<Node> centredRow(const std::vector<std::pair<RefPtr<Node>, float>>& pieces) {
    const auto node = make<Node>();
    LabelRow row(node, {});
    for (const auto& [piece, gap] : pieces) row.add(piece, gap);
    // The row gets its width from the right edge of its last piece, so `pieces` must not be empty.
    // Without a width the centre anchor would have nothing to centre.
    node->setSize({pieces.back().first->getBoundingBox().right(), 0});
    node->setAnchor(Anchor::Center);
    return node;
}

RefPtr<ListMenuPanel> choiceList(const std::vector<int>& choices, const std::function<std::string(int)>& describe,
                                 const std::function<void(int)>& onChosen) {
    // Each row takes 61 units, a cell of 55 and a gap of 6, so two choices need a panel of 2 × 61
    // + 20 = 142.
    const ListMenuPanel::Look look{.panelSize = {170, 61 * choices.size() + 20},
                                   .cellSize = {150, 55},
                                   .background = "bg/bg_brown_deep_round.png",
                                   .normalCell = "button/btn_flat_green.png",
                                   .selectedCell = "button/btn_flat_yellow.png",
                                   .rowGap = 6,
                                   .topMargin = 13};
    // The callback keeps its own copy of the choices, since `clearView` may empty the offer they
    // came from. Rows are in the order of `choices`, so a row's index finds its value.
    const auto list = make<ListMenuPanel>(look, [=](int index) { onChosen(choices[index]); });
    std::vector<std::string> texts;
    for (const int choice : choices) texts.push_back(describe(choice));
    list->updateListInfo(texts, 32);
    return list;
}

RefPtr<Node> stakeLook() {
    const auto look = sprite("button/btn_guesscard_input.png");
    look->add(bitmapLabel(isFreeForced() ? "免费投" : "投 入", "fonts/common_fnt_7.fnt"),
              {.at = look->getCenter(), .scale = 1.2f});
    look->setCascade(true);
    return look;
}

}  // namespace

GuessCardsLayer::GuessCardsLayer() {
    m_panel = add(make<Node>(kPanel), {.at = {getWidth() / 2, 195 * WindowUtil::scaleY},
                                       .anchor = Anchor::Center,
                                       .scale = WindowUtil::scaleFit,
                                       .visible = false});
    m_content = m_panel->add(make<Node>());
    m_badge = m_panel->add(make<Node>(), {.at = {210, 110}});
    m_tip = m_panel->add(make<Node>(), {.at = {550, 110}});
    m_helpHost = add(make<Layer>());
    m_toastHost = add(make<Layer>());
    setTouchEnabled(true);
    // Touches also go on to what lies beneath, so the layer does not block the table.
    setSwallowsTouches(false);
}

void GuessCardsLayer::onBegin() {
    if (m_panel->isVisible()) {
        // While the panel is sliding away it still counts as visible, so another request then
        // changes nothing.
        hideGuessCardView();
    } else {
        showGuessCardView();
    }
}

void GuessCardsLayer::showGuessCardView() {
    // Must come before `onNext`, which hides the panel again when there is nothing to offer.
    m_panel->setVisible(true);
    onNext();
    setCascadeOpacity(true);
    // Comes after the content is built, so that the new nodes fade along with the panel. The fade
    // has to start after `onNext` too, because `clearView` stops running actions.
    EffectUtil::setEnableRecursiveCascading(m_panel, true);
    EffectUtil::doFadeInAndMoveAction(this, 0.2f, 255, kSlide * WindowUtil::scaleY);
}

void GuessCardsLayer::hideGuessCardView() {
    // A second call during the slide would add another move downwards.
    if (hasAction(kHidingTag)) return;
    EffectUtil::setEnableRecursiveCascading(m_panel, true);
    run(act::sequence(act::spawn(act::fadeOut(0.3f), act::moveBy(0.3f, {0, -kSlide * WindowUtil::scaleY})),
                      act::call([this] { clearAll(); })),
        kHidingTag);
}

void GuessCardsLayer::clearView() {
    // The toasts' host is left out, so a message can outlast the panel it came from.
    for (Node* area : {m_content, m_badge, m_tip, m_helpHost}) area->removeAllChildren();
    // Both menus were children of the content just removed.
    m_games = m_stakes = nullptr;
    // An offer of kind `None` tells `onUpdateProp` that no ticket count is wanted.
    m_offer = {};
    stopAllActions();
    setOpacity(255);
    setY(0);
}

void GuessCardsLayer::clearAll() {
    clearView();
    m_panel->setVisible(false);
}

bool GuessCardsLayer::onTouchBegan(const Touch& touch) {
    // Remembered for `onTouchEnded`: the panel closes if the touch both begins and ends outside
    // it, so dragging out of it leaves it open.
    m_touchBeganInside = m_panel->containsWorldPoint(touch.location);
    return m_panel->isVisible();
}

void GuessCardsLayer::onTouchEnded(const Touch& touch) {
    if (m_panel->isVisible() && !m_touchBeganInside && !m_panel->containsWorldPoint(touch.location))
        hideGuessCardView();
}

void GuessCardsLayer::showFrame() {
    clearView();
    m_content->add(nineSlice("bg/bg_yellow_golden_edge.png", kPanel), {.at = kPanel.center()});
    addHelpButton(110);
}

void GuessCardsLayer::addHelpButton(float y) {
    m_content->add(pictureButton("button/btn_question_mark.png", [this] { onHelp(); }), {.at = {35, y}, .scale = 1.2f});
}

void GuessCardsLayer::onHelp() {
    playClick();
    // Pressing the button again replaces the help instead of stacking a second one.
    m_helpHost->removeAllChildren();
    m_helpHost->add(make<GuessHelpLayer>());
}

void GuessCardsLayer::onNext() {
    // A placed guess comes before any offer, so no other can be chosen while the model reports it.
    if (guesses().isShowGuessedTip()) return showNextGuessInfo();
    const QYGUESSCARDS offer = guesses().getNextGuess();
    // `marksFreeChoice` and the forced free guess both read the first stake, so an offer without
    // stakes is not shown.
    if (offer.type == GUESS_CARDS_TYPE::None || offer.nums.empty()) return clearAll();
    updateView(offer);
}

void GuessCardsLayer::updateView(const QYGUESSCARDS& offer) {
    // Clears `m_offer`, so the new offer is stored after it, and `offer` must not refer to that
    // member.
    showFrame();
    m_offer = offer;
    // Filled once, from the first offer that has counts. Later offers keep the player's choice.
    if (!m_gameCount && !offer.totals.empty()) m_gameCount = offer.totals.front();
    onUpdateProp();
    guessContent();
    guessGameNum();
    guessNums();
    // Last, because it needs both menus to exist.
    updateFreeMarks();
}

// A forced free guess covers the first count, whatever was chosen before; an offer without counts covers one game.
int GuessCardsLayer::gameCount() const {
    if (m_offer.totals.empty()) return 1;
    // `m_gameCount` has a value here, since `updateView` fills it from the first offer with
    // counts.
    return isFreeForced() ? m_offer.totals.front() : *m_gameCount;
}

void GuessCardsLayer::onUpdateProp() {
    m_badge->removeAllChildren();
    // Ticket updates also arrive while a guess is being sent or shown. The old count is then
    // removed and no new one is drawn.
    if (m_offer.type == GUESS_CARDS_TYPE::None) return;
    const auto count = label(std::to_string(heldTickets()), 24);
    // The text begins at 40, so 60 extra units leave 20 free on its right.
    auto* badge = m_badge->add(band({count->getWidth() + 60, 43}));
    const float y = badge->getHeight() / 2;
    badge->add(count, {.at = {40, y}, .anchor = Anchor::Left});
    badge->add(pictureButton("icon/icon_moneyticket_s.png", [this] { onHelp(); }), {.at = {0, y}});
}

void GuessCardsLayer::guessContent() {
    auto* line = m_content->add(band({555, 62}), {.at = {kPanel.width / 2 - 15, 50}});
    LabelRow(line, {15, line->getHeight() / 2})
        .add(label("下局", kFontSize))
        .add(label(m_offer.name, kFontSize, Palette::Yellow), 5)
        .add(label("，获", kFontSize), 5)
        .add(label(engine::format("%d倍", m_offer.mul), kFontSize, Palette::Yellow), 5)
        .add(label("等额豆", kFontSize), 5);
    // Asks `onNext` again, which rebuilds the whole panel with whatever the model then returns.
    line->add(pictureButton("button/btn_change.png", withClick([this] { onNext(); })),
              {.at = line->getSize().at(Anchor::Right), .anchor = Anchor::Right});
}

void GuessCardsLayer::guessGameNum() {
    m_games = m_content->add(make<ListMenuNode>(), {.at = {92, 15}});
    const auto choose = [this](int count) {
        m_gameCount = count;
        m_games->updateMenuText(gamesText(count));
        // Whether a guess is free depends on the number of games too, so both marks are worked out
        // again.
        updateFreeMarks();
    };
    m_games->setListPanel(choiceList(m_offer.totals, gamesText, choose), 63);
    m_games->setFreeMarkCallback(
        [this](bool isOpening) { m_games->updateMenuTipMark(!isOpening && marksFreeChoice()); });
    m_games->updatePanelTipMark(guesses().getFreeStatus() == GUESS_FREE_STATUS::Optional && !m_offer.totals.empty(), 0,
                                MarkSide::Right);

    constexpr Size kButton{165, 70};
    const ListMenu::Look look{.background = nineSlice("button/btn_green_s.png", kButton, {40, 0, 1, 70}),
                              .size = kButton,
                              .fontSize = 32,
                              .color = {26, 120, 77},
                              .gap = -2,
                              .arrowImage = isFreeForced() ? "" : "bg/bg_deep_green_triangle.png"};
    // Opening one list closes the other; `guessNums` does the same the other way round. With a
    // forced free guess the title is fixed, carries no arrow and is disabled.
    const auto title = make<ListMenu>(isFreeForced() ? "免费猜" : gamesText(gameCount()), look, withClick([this] {
                                          m_games->doPanelAnimation();
                                          m_stakes->hideListPanel();
                                      }));
    title->setEnabled(!isFreeForced());
    m_games->setMenu(title);
}

void GuessCardsLayer::guessNums() {
    m_stakes = m_content->add(make<ListMenuNode>(), {.at = {853, 20}});
    const auto describe = [](int amount) { return std::to_string(amount); };
    m_stakes->setListPanel(choiceList(m_offer.nums, describe, [this](int amount) { onSetSelectPanel(amount); }), 105);

    const auto button = lookButton(stakeLook, withClick([this] {
                                       // A forced free guess has nothing to choose, so the button
                                       // places the first stake at once instead of opening the
                                       // list.
                                       if (isFreeForced()) return onSetSelectPanel(m_offer.nums.front());
                                       m_stakes->doPanelAnimation();
                                       m_games->hideListPanel();
                                   }));
    button->setAnchor(Anchor::Bottom);
    m_stakes->setPlainMenu(button);
}

bool GuessCardsLayer::marksFreeChoice() const {
    // Tests the first stake with the current number of games. A forced free guess gets no mark, as
    // the menus' own texts already say that it is free.
    return !isFreeForced() && guesses().isFreeGuess(m_offer.type, m_offer.nums.front(), gameCount());
}

void GuessCardsLayer::updateFreeMarks() {
    m_games->updateMenuTipMark(marksFreeChoice());
    m_stakes->updatePanelTipMark(marksFreeChoice(), 0, MarkSide::Right);
}

void GuessCardsLayer::onSetSelectPanel(int amount) {
    // Put together before `showFrame` empties `m_offer`, after which the kind, the name and the
    // number of games would be lost.
    const QYNEXTGUESSCARD guess{
        .type = m_offer.type, .name = m_offer.name, .num = amount, .mul = m_offer.mul, .total = gameCount()};
    // Widened before multiplying, so that a large stake over many games does not overflow an int.
    const std::int64_t cost = std::int64_t{guess.total} * amount;
    // A free guess goes through whatever the player holds. Otherwise 200 tickets over 10 games
    // cost 2000, and a player with 1500 is told that 500 are missing and offered the shop. The
    // choices stay on screen.
    if (cost > heldTickets() && !guesses().isFreeGuess(guess.type, amount, guess.total)) {
        return tip(engine::format("还差%d豆票", cost - heldTickets()), "立即补充",
                   [] { dispatchEvent(NTF_BUY_PROP, PropId::BeanTicket); });
    }
    showFrame();
    m_content->add(outlined(engine::format("%d豆票投入中…", cost)), {.at = kPanel.center()});
    // Recorded before the event goes out, so that a refusal finds a guess to withdraw.
    guesses().setNextGuessCard(guess);
    dispatchEvent(EVT_GUESS_CARDS, guess);
}

void GuessCardsLayer::onGuessCommited(GUESS_RESULT result) {
    if (result == GUESS_RESULT::Failed || result == GUESS_RESULT::Rejected) {
        // The player may have closed the panel while waiting, and then a toast takes the place of
        // the message inside it.
        if (!m_panel->isVisible()) return toastAt(kRefusalToastY, "刚才投入失败！");
        showFrame();
        return tip("刚才投入失败，重新投入吧。", "知道了");
    }
    // The remaining results close the panel at once, and the three named below add a toast.
    clearAll();
    if (result == GUESS_RESULT::Accepted) {
        promptText(m_toastHost, 300 * WindowUtil::scaleY, "猜手牌投入成功，下局发牌生效", kToastSeconds,
                   getWidth() / 2);
    } else if (result == GUESS_RESULT::Unavailable) {
        toastAt(kRefusalToastY, "投入失败，服务不可用！");
    } else if (result == GUESS_RESULT::AlreadyGuessed) {
        toastAt(kRefusalToastY, "每局手牌只能猜一次，刚才猜过就不能再猜咯。");
    }
}

void GuessCardsLayer::showNextGuessInfo() {
    // This also drops the offer, so a later ticket update does not put the count back above this
    // view.
    clearView();
    m_content->add(nineSlice("bg/bg_deep_green_solid.png", Size{945, 95}), {.at = kPanel.center()});
    addHelpButton(87);

    const QYNEXTGUESSCARD& guess = guesses().getNextGuessCard();
    // Before the first covered game the line just says that the stake is in. After three of ten it
    // shows the progress as 3／10.
    const bool hasBegun = guess.guessed >= 1;
    const std::string prize = util::getCalculateMoney(guessPrize(guess.num, guess.mul)) + "豆";
    const std::string progress = hasBegun ? engine::format("%d／%d", guess.guessed, guess.total) : "";
    m_content->add(centredRow({{outlined("下局"), 0},
                               {outlined(guess.name, Palette::Yellow), 0},
                               {outlined("，获"), 0},
                               {outlined(prize, Palette::Yellow), 0},
                               {outlined("奖励"), 0},
                               {outlined(hasBegun ? "已猜 " : "已投入"), 50},
                               {outlined(progress, Palette::Yellow), 0}}),
                   {.at = kPanel.center()});
}

void GuessCardsLayer::tip(const std::string& message, const std::string& buttonText,
                          const std::function<void()>& action) {
    // Holds a copy of `action`, since the button is pressed long after this call has returned. An
    // empty one makes the button simply dismiss the message.
    const auto onClick = withClick([this, action] {
        m_tip->removeAllChildren();
        if (action) action();
    });
    // A new message replaces the one before it.
    m_tip->removeAllChildren();
    m_tip->add(centredRow({{label(message, kFontSize), 0},
                           {LabelButton::createLabelButton(buttonText, onClick, Palette::Gold, kFontSize), 50}}));
}

void GuessCardsLayer::onClose() {
    playClick();
    // Closes at once, without the slide of `hideGuessCardView`.
    clearAll();
}

void GuessCardsLayer::test() {
    std::vector<QYGUESSCARDS> offers;
    // Gives the model one made-up offer for each kind from 1 up to `TenOfASuit`, in place of what
    // it held, and then opens the panel on them.
    for (int type = 1; type <= static_cast<int>(GUESS_CARDS_TYPE::TenOfASuit); ++type) {
        offers.push_back({.type = GUESS_CARDS_TYPE{type}, .nums = {200, 1000}, .totals = {10, 20}, .mul = 1000});
    }
    guesses().updateData(offers, {});
    showGuessCardView();
}

RefPtr<Node> GuessCardsLayer::getMenuItem(Size size, const std::string& image, const std::string& text, bool pressed) {
    const auto look = nineSlice(image, size);
    look->add(bitmapLabel(text, "fonts/common_fnt_3.fnt"), {.at = size.center()});
    // The pressed look differs from the normal one by its tint alone.
    if (pressed) look->setColor(Palette::Pressed);
    return look;
}
