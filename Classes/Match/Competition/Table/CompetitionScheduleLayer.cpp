/*
 * Covers the wait between games with a bar whose layout is chosen once, in the constructor: text
 * about the next game, two stage cards or a loading picture. The rank and table count start blank
 * and the clock stands at zero until updateRank(), updateRemainTableNum() and countTime() are
 * called. The clock shares the bottom line with the table count or the text that replaces it, so a
 * new count also moves the clock. Texts of varying width are chained by measuring where the last
 * one ends.
 */
#include "Match/Competition/Table/CompetitionScheduleLayer.h"

#include "App/Util/TimeUtil.h"
#include "Engine/Scene/Armature.h"
#include "Shared/Events/CompetitionEvents.h"

namespace {

constexpr float kMiddle = 640;
constexpr float kBottomY = 35;

RefPtr<Label> caption(const std::string& text) {
    const auto node = bitmapLabel(text, "fonts/common_fnt_2.fnt");
    node->setScale(1.1538f);
    return node;
}

RefPtr<Label> number(const std::string& text, float scale) {
    const auto node = bitmapLabel(text, "fonts/common_fnt_12.fnt");
    node->setScale(scale);
    return node;
}

engine::Placement from(float x, float y) {
    return {.at = {x, y}, .anchor = Anchor::Left};
}

// The right edge in the parent's coordinates, with the node's scale included, so it can serve
// directly as the x of a sibling.
float endOf(const Node* node) {
    return node->getBoundingBox().right();
}

}  // namespace

ScheduleItem::ScheduleItem(const QYPROCESSCONFIG& stage, bool isNext, const std::string& ruleText)
    : Node({210, 222}), m_isNext(isNext), m_arrow(add(make<Node>())) {
    // The arrow sits in a node of its own so that updateRise() can swap the picture without
    // touching the rest of the card.
    if (isNext) {
        m_arrow->add(sprite("competition/bg_green_rise.png"), from(-35, 111));
    } else {
        auto* arrow = m_arrow->add(make<engine::Armature>("jiantoudonghua_huang"), from(-57, 111));
        arrow->setSpeed(0.3f);
        arrow->play(0, true);
    }
    const Color color = isNext ? Color{65, 100, 20} : Palette::DarkRed;
    add(label(ruleText, 36, color), {.at = {105, 209}, .anchor = Anchor::Top});
    const auto description = label(stage.processdesc, 30, Palette::Gold);
    // The frame leaves 28 around the description but does not shrink below 148: a text 100 wide
    // gets 148, one 130 wide gets 158.
    const float width = description->getWidth() > 122 ? description->getWidth() + 28 : 148;
    auto* frame = add(nineSlice("competition/bg_rise_num_round.png", Size{width, 48}, {45, 18, 1, 1}),
                      {.at = {105, 158}, .anchor = Anchor::Top});
    frame->add(description, {.at = frame->getCenter()});
    m_status = add(label(isNext ? "即将开始" : "等待晋级", 30, color), {.at = {105, 77}});
    add(label(stage.processname, 30, Palette::Gold), {.at = {isNext ? 95 : 105, 28}});
}

// Turns the waiting card into a promoted one by replacing the moving arrow with a still picture.
// The card of the next stage ignores the call. Repeating it does no harm, as the old arrow is
// removed first.
void ScheduleItem::updateRise() {
    if (m_isNext) return;
    m_arrow->removeAllChildren();
    m_arrow->add(sprite("competition/bg_yellow_rise.png"), from(-8, 111));
    m_status->setText("晋级");
}

CompetitionScheduleLayer::CompetitionScheduleLayer(const std::vector<QYPROCESSCONFIG>& stages,
                                                   const QYPROCESSSCHEDULE& schedule, const std::string& ruleText)
    : m_bar(add(
          nineSlice("bg/bg_deep_green_bar.png", Size{2 * kMiddle, schedule.riseinrank ? 422 : 362}, {540, 20, 1, 1}),
          {.at = WindowUtil::sizeDevice.center(), .scale = WindowUtil::scaleFit})) {
    addRankLine();
    addBottomLine();
    // Exactly two stages are needed, the current one in front and the next one behind; any other
    // number leads to the loading picture.
    const bool hasStages = stages.size() == 2;
    // This layout has no cards, so m_currentStage stays null and updateRise() has no effect.
    if (hasStages && !schedule.riseinrank) {
        addNextGame(stages.back());
        return;
    }
    m_bar->add(label("正在为您安排下局对手，请勿退出", 30), {.at = {kMiddle, 81}});
    if (hasStages) {
        m_currentStage = m_bar->add(make<ScheduleItem>(stages.front(), false, ruleText),
                                    {.at = {501, 222}, .anchor = Anchor::Center});
        m_bar->add(make<ScheduleItem>(stages.back(), true, ruleText), {.at = {748, 222}, .anchor = Anchor::Center});
    } else {
        m_bar->add(sprite("competition/bg_load_green.png"), {.at = m_bar->getCenter()});
    }
}

// The number gets a fixed space of 142 between the two texts, with its position in the middle of
// it, so a new rank needs no new layout.
void CompetitionScheduleLayer::addRankLine() {
    const float y = m_bar->getHeight() - 46;
    const float x = endOf(m_bar->add(label("您目前排名：第", 50, Palette::Gold), from(375, y))) + 71;
    m_rank = m_bar->add(number("", 1.2f), {.at = {x, y}});
    m_bar->add(label("名", 50, Palette::Gold), from(x + 71, y));
}

void CompetitionScheduleLayer::addNextGame(const QYPROCESSCONFIG& stage) {
    // Runs only with the bar 362 high, so the three lines lie at 226, 169 and 104.
    float y = m_bar->getHeight() - 136;
    auto* bulb = m_bar->add(sprite("icon/icon_white_bulb.png"), {.at = {kMiddle - 260, y}});
    m_bar->add(label("温馨提示：每场比赛输赢的番值是获胜的关键", 26), from(bulb->getX() + 23, y));
    y -= 57;
    m_bar->add(label("请稍后，正在为您匹配下局对手...", 28), {.at = {kMiddle, y}});
    y -= 65;
    // The stage name can have any width, so each piece starts where the one before it ends; the
    // game number gets a fixed space of 58.
    float x = endOf(m_bar->add(caption("下一局："), from(kMiddle - 148, y)));
    x = endOf(m_bar->add(label(stage.processname, 30, Palette::Gold), from(x + 5, y - 2)));
    x = endOf(m_bar->add(caption("第"), from(x, y))) + 29;
    m_bar->add(number(std::to_string(stage.playedGames), 0.6f), {.at = {x, y - 3}});
    m_bar->add(caption("局"), from(x + 29, y));
}

// Must run before updateRemainTableNum() and countTime(), which use the nodes made here. The count
// and its unit hang on one node so that they can be hidden together.
void CompetitionScheduleLayer::addBottomLine() {
    m_remaining = m_bar->add(make<Node>());
    m_remaining->add(caption("剩余"), from(kMiddle - 120, kBottomY));
    m_tableCount = m_remaining->add(number("", 0.6f), {.at = {kMiddle - 34, kBottomY - 3}});
    m_tableUnit = m_remaining->add(caption("桌"), from(kMiddle - 12, kBottomY));
    m_clock = m_bar->add(label("", 30, Palette::Gold), from(m_tableUnit->getX() + 32, kBottomY));
    m_aboutToStart = m_bar->add(label("即将开始", 30, Palette::Gold), from(kMiddle - 110, kBottomY));
    m_aboutToStart->setVisible(false);
    showTime();
}

void CompetitionScheduleLayer::updateRemainTableNum(int tables) {
    m_remaining->setVisible(tables > 0);
    m_aboutToStart->setVisible(tables <= 0);
    // With no tables left the count is hidden, so the clock follows the other text instead.
    if (tables <= 0) return m_clock->setX(endOf(m_aboutToStart) + 5);
    m_tableCount->setText(std::to_string(tables));
    // The text must be set before it is measured. A wide count pushes the unit and the clock
    // along: one that ends at x = 636 puts the unit at 644 and the clock at 676.
    if (m_tableCount->getBoundingBox().width > 40) m_tableUnit->setX(endOf(m_tableCount) + 8);
    m_clock->setX(m_tableUnit->getX() + 32);
}

void CompetitionScheduleLayer::updateRise() {
    if (m_currentStage) m_currentStage->updateRise();
}

// The old timer has to go first, or a second call would leave two running and count each second
// twice. unTickAll() would also stop any other timer added to this layer.
void CompetitionScheduleLayer::countTime() {
    m_seconds = 0;
    unTickAll();
    tick(&CompetitionScheduleLayer::updateTime, 1);
}

void CompetitionScheduleLayer::updateTime() {
    ++m_seconds;
    showTime();
}

void CompetitionScheduleLayer::showTime() {
    m_clock->setText(engine::format("(%s)", util::TimeUtil::GetMMSSStrFromSecond(m_seconds)));
}

void CompetitionScheduleLayer::onEnter() {
    EffectUtil::setEnableRecursiveCascading(m_bar, true);
    EffectUtil::doFadeInAndMoveAction(m_bar, 0.3f, 255, 20);
}

// Only the second button is given an event; the first just acknowledges the warning.
CompetitionQuitTipDialog::CompetitionQuitTipDialog()
    : BaseTipDialog("退出将由机器人代打，本轮结束被淘汰，被淘汰前不允许进入其他房间",
                    {{"知道了"}, leavesBy(EVT_QUIT_COMPETITION, "退 赛", LabelButtonStyle::BorderYellowM)}) {}
