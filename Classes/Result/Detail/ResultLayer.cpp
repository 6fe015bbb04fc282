/*
 * Shows the detailed result of a hand: a board with one ResultPanel per rank, a logo for the
 * outcome, captions, buttons and three explaining bubbles. The constructor picks the look, builds
 * the board and then adds the rest to it or to the screen. Rows, the calculator and the limit
 * buttons all take their height from rowY, so they stay in line for each play type. The bubbles
 * share one rule, kept by showOnly: opening one closes the others.
 */
#include "Result/Detail/ResultLayer.h"

#include "App/Model/Profile.h"
#include "Result/Common/CountdownBar.h"
#include "Result/Common/ResultParts.h"
#include "Result/Common/RulesBubble.h"
#include "Result/Detail/DetailLayout.h"
#include "Result/Detail/ResultMinusPanel.h"
#include "Result/Detail/ResultPanel.h"
#include "Shared/Events/ResultEvents.h"

struct RESULT_RES_ATTR {
    const char* background = "";
    const char* logoBackground = "";
    const char* logoTitle = "";
    const char* logoFlower = "";
    Color captionColor = Colors::Black;
};

namespace {

constexpr Size kBoard = DetailLayout::kBoard;
constexpr auto kHeadingFont = "fonts/roredi_fnt_1.fnt";
constexpr auto kWarm = "bg/bg_result_succeed.png";
constexpr auto kCold = "bg/bg_result_failed.png";

// The player's own win is tested first, so the Win case below means that somebody else won and
// gets the cold look.
RESULT_RES_ATTR judgeRes(const ResultVO& hand) {
    if (hand.isOwnWin()) {
        return {kWarm, "bg/bg_result_succeed_logo_bg.png", "bg/bg_result_succeed_logo_title.png",
                "bg/bg_result_succeed_logo_flower.png", Palette::Sand};
    }
    switch (hand.getResultType()) {
        case RESULT_TYPE::Win:
            return {kCold, "bg/bg_result_failed_logo_bg.png", "bg/bg_result_failed_logo_title.png", "",
                    Palette::PaleBlue};
        case RESULT_TYPE::NoWinner:
            return {kCold, "bg/bg_result_nowin_logo_bg.png", "bg/bg_result_nowin_logo_title.png", "",
                    Palette::PaleBlue};
        case RESULT_TYPE::Draw:
            return {kWarm, "bg/bg_result_draw_logo_bg.png", "bg/bg_result_draw_logo_title.png", "", Palette::Sand};
        default: return {};
    }
}

// Outside two-player games the first two lines and the last are common, and the line between them
// names the seats that the play type has.
std::vector<std::string> settlementRules(PLAY_TYPE playType) {
    using enum PLAY_TYPE;
    if (playType == TwoPlayer) return {"胡牌玩家获得相应积分", "胡牌玩家赢取输牌玩家全部的游戏豆"};

    std::vector<std::string> lines{"游戏豆=底分*番（得分）", "番（得分）=应得牌型分+应得鸡分+应得豆分"};
    if (playType == ErDingGuai) lines.emplace_back("番失分=应给对家分");
    if (playType == SanDingGuai) lines.emplace_back("番失分=应给上家分+应给下家分");
    if (playType == RoreDi || playType == Zunyi) lines.emplace_back("番失分=应给上家分+应给下家分+应给对家分");
    lines.emplace_back("该局获得的积分=该局获得的番（得分）");
    return lines;
}

// A picture with a margin that takes touches too.
RefPtr<Node> padded(const std::string& image, float padding) {
    // The padding is a total for each direction, so 20 leaves 10 on every side of the picture.
    const auto holder = make<Node>(imageSize(image) + Size{padding, padding});
    holder->add(sprite(image), {.at = holder->getCenter()});
    return holder;
}

}  // namespace

RefPtr<ResultLayer> ResultLayer::create(bool online, const RefPtr<ResultVO>& hand, PLAY_TYPE playType, int countdown) {
    // Callers must expect null: a hand without ranks has no rows to show, except in a two-player
    // game, where the screen is still built.
    if (hand->getResultRanks().empty() && playType != PLAY_TYPE::TwoPlayer) return nullptr;
    return make<ResultLayer>(online, hand, playType, countdown);
}

ResultLayer::ResultLayer(bool online, RefPtr<ResultVO> hand, PLAY_TYPE playType, int countdown)
    : ResultScreen(kDark), m_online(online), m_hand(std::move(hand)), m_playType(playType) {
    // Everything added to the board uses its fixed 1280 by 525 measures, and the board alone is
    // scaled to the window.
    m_board = add(make<Node>(kBoard), {.at = WindowUtil::sizeDevice.center() - Vec2{0, 40 * WindowUtil::scaleY},
                                       .anchor = Anchor::Center,
                                       .scale = WindowUtil::scaleFit});
    m_board->setCascade(true);

    const RESULT_RES_ATTR look = judgeRes(*m_hand);
    const int rows = std::ssize(m_hand->getResultRanks());
    m_board->add(nineSlice(look.background, kBoard, isTwoPlayer() ? Rect{0, 11.4, 1280, 0.2} : Rect{}),
                 {.at = kBoard.center()});
    for (int row = 0; row < rows; ++row)
        m_board->add(make<ResultPanel>(online, row, m_hand, playType), {.at = {0, rowY(row)}});
    if (!isTwoPlayer()) initChicks();
    initLogo(look);
    initButtons(countdown);
    initCaptions(look.captionColor);
    initMenu();
    initHelpPannel();
    // The calculator explains the first rank, so this test also protects the front() call in
    // initScoreExplain. Without it m_minusPanel is not set up here.
    if (rows > 1) initScoreExplain();
    initLimitPannel();
    if (online) addMoneyEnoughMenu();
    initCurrentSchedule();
}

// The step is negative, so rows go down. With the default layout, four rows stand at 435, 328, 221
// and 114.
float ResultLayer::rowY(int row) const {
    const DetailLayout layout = detailLayoutOf(m_playType);
    return layout.firstRowY + row * layout.rowStep;
}

void ResultLayer::initMenu() {
    const float fit = WindowUtil::scaleFit;
    const Vec2 corner = WindowUtil::sizeDevice.at(Anchor::TopRight) - Vec2{WindowUtil::scaleX, fit} * 41;
    add(result::cornerButton("button/btn_result_close.png", [this] { removeFromParent(); }), {.at = corner});
    // A second press hides the bubble again.
    add(result::cornerButton("button/btn_result_help.png",
                             [this] { showOnly(m_helpPannel, !m_helpPannel->isVisible()); }),
        {.at = corner - Vec2{0, 80 * fit}});
}

void ResultLayer::initChicks() {
    // Online, the heading moves up to leave room for the stakes that initCaptions writes 15 above
    // the board.
    const Vec2 at{23, kBoard.height + (m_online ? 52 : 25)};
    m_board->add(bitmapLabel("鸡牌", kHeadingFont), {.at = at, .anchor = Anchor::Left, .scale = 11.f / 14});
    // Without a winner the heading stays but no tiles follow it.
    if (m_hand->getResultType() != RESULT_TYPE::Win) return;

    const auto& chicks = m_hand->getChickIds();
    for (int i = 0; i < std::ssize(chicks); ++i) {
        m_board->add(result::playedTiles({chicks[i]}),
                     {.at = at + Vec2{60 + 35 * i, 1}, .anchor = Anchor::Left, .scale = 0.75f});
    }
}

void ResultLayer::initLogo(const RESULT_RES_ATTR& look) {
    auto* logo = m_board->add(sprite(look.logoBackground), {.at = {640, 470}, .anchor = Anchor::Bottom});
    logo->add(sprite(look.logoTitle), {.at = {407, 46}, .anchor = Anchor::Bottom});
    logo->add(sprite(look.logoFlower), {.at = {407, 60}});
    if (m_hand->isOwnWin())
        m_board->add(sprite("bg/bg_red_flower.png"), {.at = {kBoard.width, -16}, .anchor = Anchor::BottomRight});
}

void ResultLayer::initButtons(int countdown) {
    // While a series is still running, the countdown bar takes the place of both buttons. It is
    // added to the screen and not to the board because it places and scales itself.
    if (m_hand->getTemporary()) {
        add(make<CountdownBar>("连打还未结束，请不要离开", countdown, [this] { removeFromParent(); }));
        return;
    }
    const auto playAgain = [] {
        result::askForNextHand();
        dispatchEvent(NTF_REMOVE_RESULT_DETAIL);
        dispatchEvent(NTF_REMOVE_RESULT);
    };
    const bool canShare = profile::isShareEnabled() && m_hand->isOwnWin();
    // With sharing, the buttons stand at 460 and 820, 180 to either side of the middle; alone,
    // this one takes the middle at 640.
    m_board->add(createPlayAgainButton(playAgain), {.at = {canShare ? 820 : 640, 10}});
    if (canShare) m_board->add(createShareButton([this] { result::shareHandPoster(m_playType); }), {.at = {460, 10}});
}

void ResultLayer::initCaptions(Color color) {
    constexpr float kCaptionY = 498;
    // Offline there is no money column, so the caption moves from 983 to 1083.
    m_board->add(label(isTwoPlayer() ? "总分数" : "番（得分）", 20, color),
                 {.at = {DetailLayout::kScoreX + DetailLayout::shift(m_online), kCaptionY}});
    if (!m_online) return;

    const auto putStake = [this](const std::string& text, float x) {
        m_board->add(label(text, 22), {.at = {x, kBoard.height + 15}, .anchor = Anchor::Left});
    };
    m_board->add(label("游戏豆", 20, color), {.at = {DetailLayout::kMoneyX, kCaptionY}});
    if (!isTwoPlayer()) putStake(engine::format("底分:  %d", m_hand->getRoomBasePoint()), 23);
    // The cost is negated for display, so -50 reads as 50. In a two-player game no base stake is
    // shown, and the fee takes its place at the left.
    putStake(engine::format("房费:  %d", -m_hand->getRoomCost()), isTwoPlayer() ? 23 : 160);
}

void ResultLayer::initCurrentSchedule() {
    if (m_hand->getTotalSchedule() < 1) return;
    m_board->add(
        bitmapLabel(engine::format("当前对局：%d/%d", m_hand->getCurrentSchedule(), m_hand->getTotalSchedule()),
                    kHeadingFont),
        {.at = {23, kBoard.height + 115}, .anchor = Anchor::TopLeft});
}

// Its arrow points at the help button.
void ResultLayer::initHelpPannel() {
    const auto layout = isTwoPlayer() ? RulesBubble::Layout{.size = {520, 150}, .rule = 45} : RulesBubble::Layout{};
    const float fit = WindowUtil::scaleFit;
    // The arrow sits at three quarters of the bubble's height, and taking that share off here puts
    // it 121 scaled units below the top of the window. That is the height of the help button: 41
    // for the corner plus 80.
    const Vec2 at{(1200 - layout.size.width) * WindowUtil::scaleX,
                  WindowUtil::sizeDevice.height - (121 + 0.75f * layout.size.height) * fit};
    m_helpPannel = add(make<RulesBubble>("结算规则", settlementRules(m_playType), layout),
                       {.at = at, .anchor = Anchor::BottomLeft, .scale = fit, .visible = false});
}

// The calculator acts as soon as it is pressed.
void ResultLayer::initScoreExplain() {
    constexpr auto kCalculator = "button/btn_result_calculater.png";
    constexpr float kPadding = 12;
    const Size image = imageSize(kCalculator);
    // The area is 6 wider than the picture on each side, so a near miss still counts.
    auto* area = m_board->add(make<engine::TouchArea>(image + Size{kPadding, kPadding}));
    area->place({.at = {1020 + DetailLayout::shift(m_online), rowY(0)}, .anchor = Anchor::Left});
    auto* calculator = area->add(sprite(kCalculator), {.at = area->getCenter()});

    const auto panel = make<ResultMinusPanel>(*m_hand->getResultRanks().front(), *m_hand, m_playType);
    // The panel is a child of the calculator, so these offsets start from the picture's corner and
    // not from the board's.
    m_minusPanel = calculator->add(
        panel,
        {.at = {25 - panel->getWidth() - image.width, image.height / 2 - panel->getHeight() + 45}, .visible = false});

    area->onBegan = [this, calculator](const Touch&) {
        calculator->setColor(Palette::Pressed);
        playClick();
        showOnly(m_minusPanel, !m_minusPanel->isVisible());
    };
    // A cancelled touch must restore the colour too, or the calculator would stay dark.
    area->onEnded = area->onCancelled = [calculator](const Touch&) { calculator->setColor(Colors::White); };
}

void ResultLayer::initLimitPannel() {
    // The y of 0 is a placeholder; onMoneyEnoughClick sets the height of the row before the bubble
    // is shown.
    m_limitPannel =
        m_board->add(RulesBubble::limitedLiability(), {.at = {1150, 0}, .anchor = Anchor::TopRight, .visible = false});
}

void ResultLayer::addMoneyEnoughMenu() {
    constexpr auto kImage = "button/btn_result_limit.png";
    const auto& ranks = m_hand->getResultRanks();
    float widest = 0;
    // Measures the amounts of all rows first, so that the buttons form one straight column.
    for (const auto& rank : ranks)
        widest = std::max(widest, label(result::signedText(rank->getMoneyChg()), 22)->getWidth());

    // With a widest amount of 80 and a picture 40 wide, x is 1130 + 60 + 10 = 1200, which leaves
    // 10 between the text and the picture.
    const float x = DetailLayout::kMoneyX + (widest + imageSize(kImage).width) / 2 + 10;
    for (int row = 0; row < std::ssize(ranks); ++row) {
        // State 0 needs no explanation, so that row gets no button.
        if (ranks[row]->getMoneyState() == 0) continue;
        m_board->add(lookButton([] { return padded(kImage, 20); }, withClick([this, row] { onMoneyEnoughClick(row); })),
                     {.at = {x, rowY(row)}});
    }
}

void ResultLayer::onMoneyEnoughClick(int row) {
    // Remembers the new row and compares the old one in a single step. Pressing row 1 twice opens
    // and closes the bubble, while pressing row 2 with row 1 open moves it and keeps it open.
    const bool isOpenHere = std::exchange(m_limitRow, row) == row && m_limitPannel->isVisible();
    // The bubble hangs from its top edge. Raised by a quarter of its height, it has its arrow
    // level with the row.
    m_limitPannel->setY(rowY(row) + m_limitPannel->getHeight() / 4);
    showOnly(m_limitPannel, !isOpenHere);
}

void ResultLayer::showOnly(Node* bubble, bool visible) {
    for (Node* each : {m_helpPannel, m_minusPanel, m_limitPannel}) {
        // A bubble that was never made is skipped. Passing false closes all of them.
        if (each) each->setVisible(each == bubble && visible);
    }
}

bool ResultLayer::onTouchBegan(const Touch& touch) {
    for (Node* bubble : {m_helpPannel, m_minusPanel, m_limitPannel}) {
        // A touch inside a bubble leaves it open, so its text can be tapped without losing it.
        if (bubble && !bubble->containsWorldPoint(touch.location)) bubble->setVisible(false);
    }
    return true;
}
