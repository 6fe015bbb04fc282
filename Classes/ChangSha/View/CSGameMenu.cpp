/*
 * Places the side features of the table and switches their red points, light and arrow. The
 * constructor adds some items at once and registers the guessing and mammon entries with a
 * function that builds their button. Later updates fetch such an entry through `madeEntry` before
 * they touch its parts. The places of the bet and mammon buttons also go to their models.
 */
#include "ChangSha/View/CSGameMenu.h"

#include "App/Framework/AppModel.h"
#include "Game/View/Screen.h"
#include "SideGames/Bet/BetButton.h"
#include "SideGames/Mammon/MammonButton.h"
#include "SideGames/Model/BetModel.h"
#include "SideGames/Model/MammonModel.h"

namespace {

constexpr float kColumnScale = 0.86f;

}  // namespace

CSGameMenu::CSGameMenu(Play play) : TableMenu(kColumnScale, play) {
    if (play == Play::Online) {
        auto* tasks = addItem(MENU::Tasks, pictureButton("button/btn_task_game.png", clickOf(MENU::Tasks)),
                              {.at = columnAt(75), .anchor = Anchor::Right, .scale = screen::fit(kColumnScale)});
        addRedPoint(MENU::Tasks, {3, tasks->getHeight() - 5});
    }
    addGuessCards();
    addCornerEntries(play);

    // One point serves both the entry and the model below, so the two cannot drift apart.
    const Vec2 mammonAt = screen::stretched({64, 337}) + Vec2{49, 51} * screen::fit();
    addHiddenEntry(
        MENU::Mammon,
        [] {
            auto button = make<MammonButton>();
            button->setAnchor(Anchor::TopRight);
            return button;
        },
        mammonAt);
    model<MammonModel>().setMammonButtonPos(mammonAt);
}

// The lottery and the seven-day gift share one place; the mediator shows at most one of them.
void CSGameMenu::addCornerEntries(Play play) {
    const Vec2 at{screen::width() - screen::fit(37) - screen::x(15), screen::height() - screen::fit(130)};
    if (play == Play::Online) {
        // Made for online play only. Elsewhere `m_bet` stays null, which is why the methods that
        // use it test it first, while the model is given the place in either case.
        m_bet = addItem(MENU::Bet, make<BetButton>(), {.at = at, .scale = screen::fit()});
        addRedPoint(MENU::Bet, {25, 25})->setScale(0.8f);
    }
    model<BetModel>().setBetButtonPos(at);

    auto* gift =
        addItem(MENU::SevenDaysGifts, pictureButton("button/btn_sevenday_gift.png", clickOf(MENU::SevenDaysGifts)),
                {.at = at, .scale = screen::fit(0.8f), .visible = false});
    addRedPoint(MENU::SevenDaysGifts, {87, gift->getHeight() - 20});
}

void CSGameMenu::addGuessCards() {
    addHiddenEntry(
        MENU::GuessCards, [this] { return guessCardsButton(); }, columnAt(150));
}

// Sets `m_guessLight` and `m_freeArrow`, which are null until this has run. Both are children of
// the button and start hidden.
RefPtr<Node> CSGameMenu::guessCardsButton() {
    auto guess = pictureButton("icon/icon_guess_card.png", clickOf(MENU::GuessCards));
    guess->setAnchor(Anchor::Right);
    m_guessLight = guess->add(sprite("icon/icon_guess_card_light.png"), {.at = guess->getCenter(), .visible = false});
    m_freeArrow = guess->add(sprite("bg/bg_purple_arrow.png"),
                             {.at = {5, guess->getHeight() / 2}, .anchor = Anchor::Right, .visible = false});
    m_freeArrow->add(bitmapLabel("免费", "fonts/common_fnt_7.fnt"),
                     {.at = m_freeArrow->getCenter() + Vec2{-5, 2}, .scale = 0.7f});
    return guess;
}

MammonButton& CSGameMenu::mammon() {
    // The cast relies on the constructor registering a `MammonButton` under this menu.
    return *static_cast<MammonButton*>(madeEntry(MENU::Mammon));
}

// The item must have been added to the menu before, since the point becomes its child. The point
// starts hidden and is returned for further changes, such as the smaller scale on the bet button.
Node* CSGameMenu::addRedPoint(MENU menu, Vec2 at) {
    return m_redPoints[menu] =
               getMenuItem<Node>(menu)->add(sprite("bg/bg_red_circle.png"), {.at = at, .visible = false});
}

void CSGameMenu::setRedPointVisible(MENU menu, bool visible) {
    // A menu without a point is passed over, as happens with the tasks outside online play.
    if (const auto point = m_redPoints.find(menu); point != m_redPoints.end()) point->second->setVisible(visible);
}

void CSGameMenu::updateGuessCardLight(bool visible) {
    // Hiding a light that was never made needs no work, so this returns before the entry is asked
    // for. Past this line `madeEntry` has to come first, because the pointer may still be null.
    if (!visible && !m_guessLight) return;
    madeEntry(MENU::GuessCards);
    m_guessLight->setVisible(visible);
}

void CSGameMenu::updateGuessFreeTip(bool visible) {
    if (!visible && !m_freeArrow) return;
    madeEntry(MENU::GuessCards);
    // The old swing must stop before a new one starts, or two would move the arrow at once.
    m_freeArrow->stopAllActions();
    m_freeArrow->setVisible(visible);
    if (!visible) return;
    // The moves are relative and the last swing may have stopped halfway. Starting from 5 again
    // keeps the arrow between 5 and -5; without it, the place would shift with each restart.
    m_freeArrow->setX(5);
    m_freeArrow->run(act::forever(act::sequence(act::moveBy(0.3f, {-10, 0}), act::moveBy(0.3f, {10, 0}))));
}

void CSGameMenu::updateBetButton() {
    if (m_bet) m_bet->updateButton();
}

void CSGameMenu::updateMammonButton(std::int64_t deposit, std::int64_t cost) {
    mammon().updateView(deposit, cost);
}

void CSGameMenu::hiddenBet(const std::string& text) {
    if (m_bet) m_bet->hiddenBet(text);
}

void CSGameMenu::hiddenMammon(const std::string& text) {
    mammon().hiddenMammon(text);
}
