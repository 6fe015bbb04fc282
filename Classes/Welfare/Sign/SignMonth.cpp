/*
 * Reads a server date into the numbers a month's calendar needs and maps a count of signed days,
 * piece by piece, onto a percentage.
 */
#include "Welfare/Sign/SignMonth.h"

#include <algorithm>

#include "App/Util/TimeUtil.h"

SignMonth::SignMonth(const std::string& date) {
    const std::tm time = util::TimeUtil::GetDatetimeFromFormatString(date);
    if (time.tm_mday == 0) return;
    year = time.tm_year + 1900;
    month = time.tm_mon + 1;
    today = time.tm_mday;
    days = util::TimeUtil::GetDaysByYearAndMonth(year, month);
    // The 8 is the day back to the 1st plus a week that keeps the sum positive: Sunday the 10th
    // gives (0 - 3 + 8) % 7 = 5, a Friday.
    firstWeekday = (time.tm_wday - today % 7 + 8) % 7;
}

float SignMonth::progressPercent(int signedDays) const {
    const auto n = static_cast<float>(signedDays);
    if (signedDays <= 0) return 0;
    if (signedDays <= 5) return std::max(3.0f, 2.6f * n);
    // The pieces join at 13 percent for 5 days and 67 for 15; 10 days give 40.
    if (signedDays <= 15) return 13 + 5.4f * (n - 5);
    if (signedDays <= 30) return std::clamp(67 + 33 * (n - 15) / static_cast<float>(days - 15), 0.0f, 100.0f);
    return signedDays == days ? 100 : 0;
}
