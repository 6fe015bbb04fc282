/*
 * Draws the small pieces of the tournament window: the bubble with the entry conditions and costs,
 * the row of prizes for one rank, and the picture of one prize of the champion. Each is built
 * whole in its constructor from the record it is given; only the bubble acts later, when it closes
 * itself. Heights follow from the number of items.
 */
#include "Match/Competition/CompetitionDetailParts.h"

#include "App/Config/Props.h"
#include "App/Model/ShopLookups.h"
#include "App/Util/TimeUtil.h"
#include "Engine/Widgets/ScrollView.h"
#include "Match/Competition/CompetitionWidgets.h"
#include "UI/Widgets/PropIcon.h"

namespace {

constexpr Size kCostRow{600, 80};
constexpr int kCostsWithoutScrolling = 2;

void addText(Node* parent, const std::string& text, float top) {
    parent->add(label(text, 24, Palette::Brown), {.at = {66, top}, .anchor = Anchor::TopLeft});
}

bool isProp(const QYPROPINFO& item) {
    return item.type != PropType::Ticket && item.type != PropType::Described;
}

RefPtr<Node> costRow(const QYPROPINFO& cost) {
    const auto row = make<Node>(kCostRow);
    // Props of each kind are looked up as Counted, so a Timed one gets the same text as a counted
    // one with its id; tickets and described items keep their own kind.
    const PropType kind = isProp(cost) ? PropType::Counted : cost.type;
    addText(row, engine::format("报名费用：%sx%d", cost.name, cost.num), 69);
    addText(row, engine::format("获取方法：%s", config::getPropGetWay(cost.id, static_cast<int>(kind))), 35);
    return row;
}

// One cost gives 80 + 50 = 130 and two give 210; from three on the height stays 300 and the costs
// scroll.
float bubbleHeight(int costs) {
    if (costs == 0) return 90;
    return costs <= kCostsWithoutScrolling ? kCostRow.height * costs + 50 : 300;
}

}  // namespace

CompetitionCondition::CompetitionCondition(const QYCOMPETITIONCOSTCFG& cost, int minBeans)
    : Node({kCostRow.width, bubbleHeight(static_cast<int>(cost.size()))}) {
    setTouchEnabled(true);
    add(nineSlice("bg/bg_brown_round_tip.png", getSize(), {10, 10, 1, 1}), {.at = getCenter()});
    add(sprite("bg/bg_brown_v_triangle.png"),
        {.at = {getWidth() - 60, getHeight()}, .anchor = Anchor::Left, .rotation = -90});
    add(sprite("competition/btn_competition_mark.png"), {.at = {36, getHeight() - 32}});
    addText(this, engine::format("准入条件：游戏豆x%d", minBeans), getHeight() - 16);
    if (cost.empty()) addText(this, "报名费用：免费报名", 44);
    addCosts(competition::namedItems(cost));
}

void CompetitionCondition::addCosts(const std::vector<QYPROPINFO>& costs) {
    Node* parent = this;
    float top = getHeight() - 40;
    // Scrolling rows are laid out from the top of the content, 80 each, so four of them start at
    // 320. The rows of a short list start 40 below the bubble's top, under the line with the entry
    // condition.
    if (std::ssize(costs) > kCostsWithoutScrolling) {
        auto* view = add(make<engine::ScrollView>(Size{getWidth() - 20, 240}), {.at = {10, 10}});
        top = kCostRow.height * static_cast<float>(costs.size());
        view->setContentSize({view->getWidth(), top});
        parent = view->content();
    }
    for (const QYPROPINFO& cost : costs) {
        const float middle = parent->getWidth() / 2;
        // Compares addresses to find the first cost, so that a line is drawn only between rows;
        // the loop variable must stay a reference for this.
        if (&cost != &costs.front()) {
            parent->add(nineSlice("bg/bg_septal_line.png", Size{2, 460}), {.at = {middle, top}, .rotation = 90});
        }
        parent->add(costRow(cost), {.at = {middle, top}, .anchor = Anchor::Top});
        top -= kCostRow.height;
    }
}

void CompetitionCondition::onTouchEnded(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) removeFromParent();
}

DetailRewardItem::DetailRewardItem(int rank, const QYCOMPETITIONCOSTCFG& prizes) {
    const float height = 40 * static_cast<float>(prizes.size());
    add(competition::cup(rank), {.at = {0, height}, .anchor = Anchor::TopLeft});
    // The width of the first cup is used for each rank, so that the captions of all rows start at
    // the same x.
    auto* caption = add(label(engine::format("第%d名", rank), 24, Palette::DarkRed),
                        {.at = {competition::cup(1)->getWidth() + 20, height - 14}, .anchor = Anchor::TopLeft});

    Vec2 at{caption->getBoundingBox().right() + 20, height - 13};
    float widest = 0;
    for (const QYPROPINFO& prize : competition::namedItems(prizes)) {
        if (prize.num <= 0) continue;
        auto* line = add(label(engine::format("%s x%d", prize.name, prize.num), 26, Palette::Brown),
                         {.at = at, .anchor = Anchor::TopLeft});
        widest = std::max(widest, line->getWidth());
        at.y -= 33;
    }
    // The width is known only now that the lines are made; the dialog needs this size to stack and
    // centre the rows.
    setSize({at.x + widest, height});
}

ChampionRewardImage::ChampionRewardImage(const QYPROPINFO& prize) : Node(imageSize(kBackground)) {
    add(sprite(kBackground), {.at = getCenter()});
    auto* icon = add(make<PropIcon>(prize), {.at = getCenter(), .anchor = Anchor::Center});
    // The id alone is not enough, as it means beans only on a prop.
    if (isProp(prize) && prize.id == PropId::Beans) icon->update(config::getShopIcon(GoodsName::Beans5));
    const std::string amount = prize.type == PropType::Timed
                                   ? util::TimeUtil::SecondsConvertoStrtimeGame(prize.timeLeft)
                                   : engine::format("x%d", prize.num);
    add(bitmapLabel(amount, "fonts/common_fnt_9.fnt"), {.at = {getWidth() / 2, 27}, .scale = 0.46875f});
}
