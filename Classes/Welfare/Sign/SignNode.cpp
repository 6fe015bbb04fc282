/*
 * Draws the sign-in page in two layers. The constructor lays down the backgrounds and fixed texts
 * once, and resetBySignInfo empties m_sheetView and fills it anew from the sheet. The four
 * milestones share one index across their buttons, arrows and day counts. A press on a milestone
 * button opens a bubble with its gift, and m_openMilestone remembers which one is open, so that a
 * second press closes it.
 */
#include "Welfare/Sign/SignNode.h"

#include "App/Model/Profile.h"
#include "UI/Widgets/LabelRow.h"
#include "Welfare/Sign/SignCalendar.h"
#include "Welfare/Sign/SignGiftAward.h"
#include "Welfare/Sign/SignTodayPanel.h"

namespace {

struct Milestone {
    const char* button;
    float buttonX;
    float arrowX;
};
// The order matches SignMonth::milestoneDays(), because setSignProgress and setRewardedBtn use one
// index for both.
constexpr Milestone kMilestones[SignMonth::kMilestones] = {
    {"button/btn_sign_gift_day5.png", 123, 125},
    {"button/btn_sign_gift_day10.png", 330, 340},
    {"button/btn_sign_gift_day15.png", 537, 555},
    {"button/btn_sign_gift_day31.png", 744, 800},
};

constexpr Size kBarSize{1061, 30};
constexpr Rect kBarInsets{12, 14, 1, 1};
constexpr float kBarScale = 0.74f;
constexpr float kShortestFill = 27;
// The scaled bar is centred on x = 433, but it is anchored by its left end, at 433 - 1061 * 0.74 /
// 2 = 40.43. The background and the fill share this placement, so a shorter fill starts at the
// same end and grows to the right.
constexpr engine::Placement kOnBar{
    .at = {433 - kBarSize.width * kBarScale / 2, 168}, .anchor = Anchor::Left, .scale = kBarScale};

}  // namespace

SignNode::SignNode() {
    add(nineSlice("bg/bg_brown_side_round.png", Size{458, 350}, {20, 20, 1, 1}),
        {.at = {26, 587}, .anchor = Anchor::TopLeft});
    add(sprite("bg/bg_calendar_title.png"), {.at = {28, 587}, .anchor = Anchor::TopLeft});

    const Rect today = add(nineSlice("bg/bg_brown_light_round.png", Size{343, 214}, {18, 18, 1, 1}),
                           {.at = {841, 587}, .anchor = Anchor::TopRight})
                           ->getBoundingBox();
    add(sprite("bg/bg_brown_yellow_line.png"), {.at = {today.center().x, today.top()}, .anchor = Anchor::Top});
    add(label("今日签到", 26, Palette::DarkRed), {.at = {716, 580}, .anchor = Anchor::TopRight});
    add(sprite(profile::isMoreContactWayEnabled() ? "button/btn_qq_group.png" : "button/btn_sign_group.png"),
        {.at = {today.right(), today.y - 10}, .anchor = Anchor::TopRight});

    add(nineSlice("bg/bg_sign_progress_bg.png", kBarSize, kBarInsets), kOnBar);
    add(label("连续签到可领礼包，每月1号清零", 22, Palette::DarkRed),
        {.at = {820, 189}, .anchor = Anchor::BottomRight});
    // Added after the fixed parts and kept for the life of the page; a reset empties it but does
    // not replace it.
    m_sheetView = add(make<Node>());
}

void SignNode::resetBySignInfo(const QYSIGNDATAINFO& sheet) {
    const SignMonth month(sheet.date);
    // Copied, because the buttons read the gifts long after this call has returned.
    m_gifts = sheet.moneylist;
    m_sheetView->removeAllChildren();
    m_sheetView->add(make<SignTodayPanel>(sheet, [this] { clearRwardInfo(); }), {.at = {506, 365}});
    setContinuousSignNum(sheet.runningdays);
    // The milestones are measured by signdays; runningdays goes no further than the heading.
    setSignNumMonth(sheet.signdays, month);
    setSignProgress(sheet.signdays, month);
    m_sheetView->add(make<SignCalendar>(sheet));
    setRewardedBtn(sheet.maxreward);
    // The dialog may still be fading in.
    EffectUtil::setEnableRecursiveCascading(m_sheetView, true);
}

void SignNode::setContinuousSignNum(int days) {
    LabelRow(m_sheetView, {50, 563})
        .add(label("连续签到", 26, Palette::Brown))
        .add(label(std::to_string(days), 30, Palette::DarkRed), 5)
        .add(label("天", 30, Palette::Brown), 5);
}

void SignNode::setSignNumMonth(int signedDays, const SignMonth& month) {
    m_sheetView->add(label("连续签到进度:" + engine::format(" %d / %d天", signedDays, month.days), 28, Palette::Brown),
                     {.at = {30, 189}, .anchor = Anchor::BottomLeft});
}

void SignNode::setSignProgress(int signedDays, const SignMonth& month) {
    if (const float percent = month.progressPercent(signedDays); percent > 0) {
        // Ten signed days are 40 percent, so the fill is 1061 * 0.4 = 424.4 wide before kOnBar
        // scales it.
        const Size fill{std::max(kShortestFill, kBarSize.width * percent / 100), kBarSize.height};
        m_sheetView->add(nineSlice("bg/bg_sign_progress_bar.png", fill, kBarInsets), kOnBar);
    }
    for (int i = 0; i < SignMonth::kMilestones; ++i) {
        // A date that did not parse has no days, which makes the last milestone 0. Without the
        // first test it would count as reached with nothing signed.
        const bool isReached = signedDays > 0 && signedDays >= month.milestoneDays()[i];
        m_sheetView->add(sprite(isReached ? "bg/bg_green_triangle.png" : "bg/bg_brown_triangle.png"),
                         {.at = {kMilestones[i].arrowX, 146}, .anchor = Anchor::Bottom, .scale = kBarScale});
    }
}

void SignNode::setRewardedBtn(int received) {
    for (int i = 0; i < SignMonth::kMilestones; ++i) {
        const Vec2 at{kMilestones[i].buttonX, 80};
        m_sheetView->add(pictureButton(kMilestones[i].button, withClick([this, i] { onClick(i + 1); })), {.at = at});
        // The gifts count as received from the first onwards: with received at 2, the first two
        // buttons get the mark. It is laid over the button, which still opens its bubble.
        if (i < received) m_sheetView->add(sprite("icon/icon_have_received.png"), {.at = at});
    }
}

// The server's list begins with an entry that is no milestone.
void SignNode::onClick(int milestone) {
    // This closes the bubble on a second press, and also when the list is too short: with four
    // entries the milestones 1 to 3 have a gift, and a press on the fourth just closes what is
    // open.
    if (milestone == m_openMilestone || milestone >= std::ssize(m_gifts)) return clearRwardInfo();
    m_bubble.show(this, make<SignGiftAward>(m_gifts[milestone].award),
                  {.at = {kMilestones[milestone - 1].buttonX, 145}});
    m_openMilestone = milestone;
}

void SignNode::clearRwardInfo() {
    m_bubble.remove();
    // 0 is no milestone, as the buttons pass i + 1. If the old number stayed, the next press on
    // the same button would be taken for a second one and open nothing.
    m_openMilestone = 0;
}
