/*
 * Builds the player's own part of the result: head and marks on the left, and a box with the
 * totals and a scrolling list of scoring lines on the right. The constructor runs the init methods
 * once, and each adds its nodes straight to the panel. Parts in a row are chained through rightOf,
 * so each must be added before the next can be placed. Offline, the stakes and the money total are
 * left out.
 */
#include "Result/ChangSha/CSResultPanel.h"

#include "Engine/Widgets/ScrollView.h"
#include "Result/ChangSha/CSResultParts.h"

namespace {

using result::rightOf;

constexpr Size kBox{680, 240};
constexpr Vec2 kBoxCenter{785, 175};

// The pictures of the totals for one outcome. The digit sheet holds equal cells in character
// order, starting at `firstDigit`.
struct TotalsLook {
    const char* title;
    const char* unit;
    const char* digits;
    Size digitSize;
    char firstDigit;
};
constexpr TotalsLook kWinner{"changsha/txt/txt_cs_result_win_total.png",
                             "changsha/txt/txt_cs_result_win_mult.png",
                             "changsha/num/num_cs_result_win.png",
                             {38, 50},
                             '+'};
constexpr TotalsLook kLoser{"changsha/txt/txt_cs_result_lose_total.png",
                            "changsha/txt/txt_cs_result_lose_mult.png",
                            "changsha/num/num_cs_result_lose.png",
                            {38, 51},
                            '-'};

void addTotals(Node* box, bool online, const QYCSRESULTITEM& item) {
    const TotalsLook& look = item.is_winner ? kWinner : kLoser;
    const auto digits = engine::characterMap(look.digits, look.digitSize, look.firstDigit);
    const auto put = [box](const RefPtr<Node>& part, Vec2 at) {
        return box->add(part, {.at = at, .anchor = Anchor::TopLeft});
    };

    // A loser's two multiples are summed before the sign is dropped, so -6 and -2 show as 8.
    const int multiple = item.is_winner ? item.win_multiple : std::abs(item.win_multiple + item.hand_win_multiple);
    const auto* title = put(sprite(look.title), {50, 215});
    // rightOf keeps the y of the previous part, so the whole row hangs from the top edge set by
    // the title.
    const auto* number = put(make<Label>(std::to_string(multiple), digits), rightOf(title));
    const auto* unit = put(sprite(look.unit), rightOf(number));
    if (!online) return;

    const auto* icon = put(sprite("icon/icon_money.png"), rightOf(unit, 75));
    // The loser's sheet starts at '-', which comes after '+' in character order, so it has no cell
    // for a plus sign. signedText would ask for one when the change is 0.
    const auto money = item.is_winner ? result::signedText(item.money_change) : std::to_string(item.money_change);
    put(make<Label>(money, digits), rightOf(icon));
}

void addScoringLine(Node* list, int tile, const QYCSRESULTEITEMDES& line, float y) {
    Vec2 at{55, y};
    // Without a card the text starts at x 55. With one it starts 5 past the card's scaled width.
    if (const auto card = playedTile(tile, SEAT::Self)) {
        at = rightOf(list->add(card, {.at = at, .anchor = Anchor::Left, .scale = 0.75f}), 5);
    }
    auto* text = list->add(label(engine::format("%s    %d倍", line.text, line.score), 26, {244, 189, 110}),
                           {.at = at, .anchor = Anchor::Left});
    text->setDimensions(572);
    text->setAlignment(TextAlign::Left);
}

RefPtr<Node> scoringLines(const std::vector<QYCSDESITEM>& groups) {
    constexpr float kRowHeight = 55;
    constexpr float kMargin = 30;
    std::size_t rows = 0;
    for (const auto& group : groups) rows += group.texts.size();
    // Four lines give 250, with rows at y 220, 165, 110 and 55. Two lines would give 140 and are
    // raised to 160, which keeps the content taller than the 150 of the view.
    const float height = std::max(rows * kRowHeight + kMargin, 160.f);

    const auto view = make<engine::ScrollView>(Size{kBox.width, 150});
    view->setContentSize({kBox.width, height});
    // y grows upwards, so the first line starts near the top and each further one goes a row down.
    float y = height - kMargin;
    for (const auto& group : groups) {
        for (const auto& line : group.texts) {
            addScoringLine(view->content(), group.tile, line, y);
            y -= kRowHeight;
        }
    }
    return view;
}

}  // namespace

CSResultPanel::CSResultPanel(bool online, const QYCSRESULTITEM& item, const QYCSRESULTDATA& hand) : Node({1155, 335}) {
    initUserInfo(online, item, hand);
    if (online) initStakes(hand);
    // Birds are listed just for the player who caught them, and the opponents' panels make the
    // same test.
    if (item.user_id == hand.bird_user_id) initCaughtBirds(hand.bird_tiles);
    initDetail(online, item);
}

void CSResultPanel::initUserInfo(bool online, const QYCSRESULTITEM& item, const QYCSRESULTDATA& hand) {
    // The box already includes the scale of 2, so the name and the marks clear the enlarged head.
    const Rect head = add(result::playerHead(online, item, 0.8f), {.at = {220, 170}, .scale = 2})->getBoundingBox();
    add(label(item.nickname, 30), {.at = {head.center().x, head.top() + 3}, .anchor = Anchor::Bottom});

    const engine::Placement mark{.at = {head.right(), head.center().y}, .anchor = Anchor::Left, .scale = 1.3f};
    if (item.is_firer) add(sprite("icon/icon_result_fire.png"), mark);
    // The stamp takes the position but not the 1.3 scale, because brokeStamp animates its own
    // scale down to 1. The high z keeps it above the other marks, which share the spot.
    if (item.bust) add(result::brokeStamp(), {.at = mark.at, .anchor = mark.anchor, .z = 100});
    if (item.is_winner) add(result::winMark(hand), mark);
}

void CSResultPanel::initStakes(const QYCSRESULTDATA& hand) {
    const auto* base =
        add(label(engine::format("底分：%d", hand.base_score), 26), {.at = {750, 40}, .anchor = Anchor::Left});
    // Placed from the end of the base score, whose width changes with its digits.
    add(label(engine::format("房费：%d", hand.room_fee), 26), {.at = rightOf(base, 90), .anchor = Anchor::Left});
}

void CSResultPanel::initCaughtBirds(const std::vector<int>& birds) {
    add(sprite(result::kCaughtBirdsTitle), {.at = {190, 50}, .anchor = Anchor::Right});
    add(result::playedTiles(birds), {.at = {210, 50}, .anchor = Anchor::Left, .scale = 0.85f});
}

void CSResultPanel::initDetail(bool online, const QYCSRESULTITEM& item) {
    // A multiple of 0 means there is nothing to total, so one picture replaces the box, the ribbon
    // and the lines.
    if (item.win_multiple == 0) {
        add(sprite("changsha/txt/txt_cs_result_pingju.png"), {.at = {400, 180}, .anchor = Anchor::Left});
        return;
    }
    auto* box = add(nineSlice("changsha/bg/bg_cs_result_my_back.png", kBox), {.at = kBoxCenter});
    // The ribbon's top right corner lands at (435, 255), 10 to the left of the box and 40 below
    // its top.
    add(result::birdHeader(item, 4),
        {.at = kBoxCenter + Vec2{-kBox.width / 2 - 10, kBox.height / 2 - 40}, .anchor = Anchor::TopRight});
    addTotals(box, online, item);
    box->add(scoringLines(item.result_lines), {.at = {0, 10}});
}
