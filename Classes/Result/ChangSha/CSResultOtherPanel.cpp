/*
 * Builds one opponent's column of the result, and the pop-up that lists a winner's patterns. The
 * constructor places the head first, hangs the name on it, and measures the money box, the marks
 * and the winner box from the name, so that order matters. The win records are flattened by
 * patternsOf both for the winner box and for the pop-up. A tap on a winner box with several
 * patterns puts a new list into m_patternList, and the end of a touch on the panel takes it out
 * again.
 */
#include "Result/ChangSha/CSResultOtherPanel.h"

#include "ChangSha/Rules/CSScoring.h"
#include "Result/ChangSha/CSResultParts.h"
#include "UI/Widgets/Nickname.h"

namespace {

using result::rightOf;

constexpr Size kBox{192, 42};
constexpr Vec2 kBoxText{10, kBox.height / 2};

struct Pattern {
    CS_HU_TYPE type;
    int multiple;
};

// Two wins with the types {A, B} and {C} give three rows in that order. A type without a multiple
// at its index gets 0, which avoids a read past the end of the shorter list.
std::vector<Pattern> patternsOf(const std::vector<QYCSWINITEM>& wins) {
    std::vector<Pattern> patterns;
    for (const auto& win : wins) {
        for (std::size_t i = 0; i < win.hu_types.size(); ++i) {
            patterns.push_back({win.hu_types[i], i < win.multiples.size() ? win.multiples[i] : 0});
        }
    }
    return patterns;
}

RefPtr<Node> box() {
    // The left anchor is set here because both callers place the box by position alone.
    const auto made = nineSlice("changsha/bg/bg_cs_reslut_bean_back.png", kBox);
    made->setAnchor(Anchor::Left);
    return made;
}

}  // namespace

CSResultMinusPanel::CSResultMinusPanel(const std::vector<QYCSWINITEM>& wins)
    : m_background(
          add(nineSlice("changsha/bg/bg_cs_reslut_pop_dialog.png", {}, {20, 20, 1, 1}), {.at = {256.5, 141}})) {
    updateContenInfo(wins);
}

void CSResultMinusPanel::updateContenInfo(const std::vector<QYCSWINITEM>& wins) {
    constexpr float kRowHeight = 50;
    const auto patterns = patternsOf(wins);
    // At least one row is counted, so an empty list is still 50 high. Three patterns give a height
    // of 150 and rows at y 120, 70 and 20.
    setSize({240, std::max<std::size_t>(patterns.size(), 1) * kRowHeight});
    // The rows of the previous call must go first, or an update would draw the new ones over them.
    m_background->removeAllChildren();
    m_background->setSize(getSize());

    float y = getHeight() - 30;
    for (const auto& [type, multiple] : patterns) {
        m_background->add(label(config::getCsHuTypeName(type), 26, Palette::Sand),
                          {.at = {25, y}, .anchor = Anchor::Left});
        m_background->add(label(engine::format("%d倍", multiple), 26, Palette::Sand),
                          {.at = {170, y}, .anchor = Anchor::Left});
        y -= kRowHeight;
    }
}

CSResultOtherPanel::CSResultOtherPanel(bool online, int index, const QYCSRESULTITEM& item, const QYCSRESULTDATA& hand)
    : Node({index == 1 ? 405 : 375, 250}) {
    // The bounding box is in this panel's coordinates, so its edges can place the name and the
    // bird ribbon directly.
    const Rect head = add(result::playerHead(online, item), {.at = {index == 1 ? 90 : 75, 145}})->getBoundingBox();
    constexpr int kNameCharacters = 4;
    auto* name = add(make<Nickname>(item.nickname, 30, Nickname::Background::None, kNameCharacters),
                     {.at = {head.right() + 15, 180}, .anchor = Anchor::Left});

    initMoneyBox(name->getPosition() - Vec2{0, 50}, online, item.money_change);
    initMarks(name, item, hand);
    add(result::birdHeader(item, 2, 2), {.at = {head.center().x - 10, head.y - 22}});
    if (item.is_winner) initWinnerBox(name->getPosition() - Vec2{0, 105}, item.wins);
    if (item.user_id == hand.bird_user_id) initCaughtBirds(hand.bird_tiles);
    // Divides this column from the next one; the last column, at index 2, needs no line.
    if (index <= 1) {
        add(sprite("changsha/bg/bg_cs_reslut_green_line.png"),
            {.at = getSize().at(Anchor::Right), .anchor = Anchor::Right})
            ->setScaleY(8);
    }

    setTouchEnabled(true);
    // Touches are passed on, so a tap that closes the list can still reach what lies beneath.
    setSwallowsTouches(false);
}

void CSResultOtherPanel::initMarks(const Node* name, const QYCSRESULTITEM& item, const QYCSRESULTDATA& hand) {
    if (item.is_firer) add(sprite("icon/icon_result_fire.png"), {.at = rightOf(name, 20), .anchor = Anchor::Left});
    if (item.is_winner) add(result::winMark(hand), {.at = rightOf(name, 5), .anchor = Anchor::Left});
    if (item.bust) add(result::brokeStamp(), {.at = rightOf(name, 5), .anchor = Anchor::Left});
}

void CSResultOtherPanel::initMoneyBox(Vec2 at, bool online, int change) {
    auto* money = add(box(), {.at = at});
    if (!online) {
        money->add(label(engine::format("番值：%d", change), 26, Palette::Gold),
                   {.at = kBoxText, .anchor = Anchor::Left});
        return;
    }
    const auto* icon = money->add(sprite("icon/icon_money.png"), {.at = kBoxText, .anchor = Anchor::Left});
    // Zero gets no sign here, whereas result::signedText would write "+0".
    money->add(label(engine::format("%s%d", change > 0 ? "+" : "", change), 26, Palette::Gold),
               {.at = rightOf(icon, 3), .anchor = Anchor::Left});
}

void CSResultOtherPanel::initWinnerBox(Vec2 at, const std::vector<QYCSWINITEM>& wins) {
    const auto patterns = patternsOf(wins);
    // The call to front() below relies on this return.
    if (patterns.empty()) return;

    auto* winner = add(box(), {.at = at});
    const CS_HU_TYPE first = patterns.front().type;
    winner->add(label(engine::format("%s%d倍", config::getCsHuTypeName(first), config::getCsHuTypeScore(first)), 26,
                      {223, 147, 20}),
                {.at = kBoxText, .anchor = Anchor::Left});
    if (patterns.size() == 1) return;

    // The callback runs long after this call, so it keeps its own copy of the wins. The button
    // over the whole box and the arrow share it.
    const auto open = withClick([this, wins] { showPatternList(wins); });
    winner->add(make<Button>(open, kBox), {.at = kBox.center(), .anchor = Anchor::Center});
    winner->add(pictureButton("changsha/button/btn_cs_result_arrow.png", open),
                {.at = {kBox.width - 8, kBox.height / 2}, .anchor = Anchor::Right});
}

void CSResultOtherPanel::initCaughtBirds(const std::vector<int>& birds) {
    // In a panel 375 wide the title ends at 162.5 and the tiles start at 172.5, so the gap stays
    // 10 however many birds there are.
    const float middle = getWidth() / 2;
    add(sprite(result::kCaughtBirdsTitle), {.at = {middle - 25, 24}, .anchor = Anchor::Right, .scale = 0.85f});
    add(result::playedTiles(birds), {.at = {middle - 15, 24}, .anchor = Anchor::Left, .scale = 0.85f});
}

void CSResultOtherPanel::showPatternList(const std::vector<QYCSWINITEM>& wins) {
    const auto list = make<CSResultMinusPanel>(wins);
    // Half the height is taken off so that a longer list sits lower: two patterns give y -100,
    // four give -150.
    m_patternList.show(this, list, {.at = {-30, -50 - list->getHeight() / 2}});
}
