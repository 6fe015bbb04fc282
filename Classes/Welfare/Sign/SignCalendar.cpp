/*
 * Draws the month's sign-in grid once, in the constructor. Today's mark, the day numbers, the
 * signed marks and the gift all take their place from getPosByDay, so a change there moves them
 * together. It relies on m_month, which is made from the sheet's date; a month of 0 days leaves
 * the node empty.
 */
#include "Welfare/Sign/SignCalendar.h"

#include "UI/Palette.h"

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kRows = 5;
constexpr std::array kGiftIcons{"icon/icon_sign_gift_day5.png", "icon/icon_sign_gift_day10.png",
                                "icon/icon_sign_gift_day15.png", "icon/icon_sign_gift_day31.png"};

Action swing() {
    return act::sequence(act::delay(1), act::rotateTo(0.1f, 20), act::rotateTo(0.2f, -20), act::rotateTo(0.2f, 20),
                         act::rotateTo(0.2f, -5), act::rotateTo(0.1f, 0), act::delay(3));
}

}  // namespace

SignCalendar::SignCalendar(const QYSIGNDATAINFO& sheet) : m_month(sheet.date) {
    if (m_month.days == 0) return;
    setTime();
    setCircle(sheet.signdetail);
    setGiftIcon(sheet);
}

// The days of a sixth week go into the empty cells that begin the first.
Vec2 SignCalendar::getPosByDay(int day) const {
    // With firstWeekday 6, day 31 is cell 36: column 1 and row 5, which wraps to row 0, so it
    // stands at x = 125, y = 468.
    const int cell = day - 1 + m_month.firstWeekday;
    return {61 + 64 * (cell % kDaysPerWeek), 468 - 50 * (cell / kDaysPerWeek % kRows)};
}

void SignCalendar::setTime() {
    add(sprite("bg/bg_sign_today.png"), {.at = getPosByDay(m_month.today)});
    for (int day = 1; day <= m_month.days; ++day)
        add(label(std::to_string(day), 30, Palette::Brown), {.at = getPosByDay(day)});
    add(label(engine::format("%d年%d月", m_month.year, m_month.month), 24, Palette::Brown),
        {.at = {340, 563}, .anchor = Anchor::Left});
}

void SignCalendar::setCircle(const std::vector<int>& signedDays) {
    for (const int day : signedDays) {
        if (day >= 1 && day <= m_month.days) add(sprite("icon/icon_signed.png"), {.at = getPosByDay(day)});
    }
}

void SignCalendar::setGiftIcon(const QYSIGNDATAINFO& sheet) {
    const int next = sheet.maxreward;
    if (next < 0 || next >= SignMonth::kMilestones) return;
    // While today is unsigned, its own sign-in still counts towards the goal, hence the 1. For a
    // milestone of 10 with 7 days signed, the gift is 2 days off, or 3 if today is already signed.
    // The subtraction is done in 64 bits so that extreme values do not overflow.
    const std::int64_t daysToGo =
        std::int64_t{m_month.milestoneDays()[next]} - sheet.signdays - (sheet.isSigned ? 0 : 1);
    // A milestone that is already passed gives a negative distance, so the day is held at 1 or
    // later. One that falls after the month's end is not drawn.
    const std::int64_t day = std::max<std::int64_t>(1, m_month.today + daysToGo);
    if (day > m_month.days) return;
    add(sprite(kGiftIcons[next]), {.at = getPosByDay(static_cast<int>(day))})->run(act::forever(swing()));
}
