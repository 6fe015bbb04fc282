/*
 * Formats durations, breaks times down into calendar fields, and measures time spent. Everything
 * that needs the current time gets it from MillisecondToNow(). Calendar fields come from the
 * device's zone through GetLocalTM, except those for Beijing, which are worked out from UTC. The
 * stopwatch part keeps finished stretches in one sum and the start of the current stretch in an
 * optional, which is empty while it stands still.
 */
#include "App/Util/TimeUtil.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

#include "App/Util/Text.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"

namespace util {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kMinutesPerHour = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::time_t kBeijingOffset = 8 * kSecondsPerHour;
constexpr int kTmBaseYear = 1900;

// Minutes are left out when they are zero or from 1000 hours on, and seconds are dropped: 3900
// gives 1小时5 plus the unit, and 45 gives 0 plus the unit.
std::string hoursAndMinutes(std::int64_t seconds, const char* minuteUnit) {
    constexpr std::int64_t kHoursWithoutMinutes = 1000;
    const std::int64_t hours = seconds / kSecondsPerHour;
    const std::int64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    if (hours == 0) return engine::format("%d%s", minutes, minuteUnit);
    if (hours < kHoursWithoutMinutes && minutes != 0) return engine::format("%d小时%d%s", hours, minutes, minuteUnit);
    return engine::format("%d小时", hours);
}

// Whatever is not a digit separates, including a minus sign, so no number is negative.
// "09:00-12:00" gives 9, 0, 12, 0.
std::vector<int> numbersIn(const std::string& text) {
    constexpr auto kDigits = "0123456789";
    std::vector<int> numbers;
    for (size_t at = text.find_first_of(kDigits); at != std::string::npos;) {
        const size_t end = text.find_first_not_of(kDigits, at);
        numbers.push_back(toInt(text.substr(at, end - at)));
        at = text.find_first_of(kDigits, end);
    }
    return numbers;
}

}  // namespace

std::time_t TimeUtil::SecondToNow() {
    return MillisecondToNow() / kMillisecondsPerSecond;
}

std::int64_t TimeUtil::MillisecondToNow() {
    return engine::Clock::wallTimeMs();
}

std::string TimeUtil::GetHHMMSSStrFromMillisecond(std::int64_t milliseconds) {
    return GetHHMMSSStrFromSecond(milliseconds / kMillisecondsPerSecond);
}

// 90061 seconds give "25:01:01".
std::string TimeUtil::GetHHMMSSStrFromSecond(std::int64_t seconds) {
    return engine::format("%02ld:%02ld:%02ld", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                          seconds % kSecondsPerMinute);
}

std::string TimeUtil::GetMMSSStrFromMillisecond(std::int64_t milliseconds) {
    return GetMMSSStrFromSecond(milliseconds / kMillisecondsPerSecond);
}

std::string TimeUtil::GetMMSSStrFromSecond(std::int64_t seconds) {
    return engine::format("%02ld:%02ld", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string TimeUtil::SecondsConvertoStrtime(std::int64_t seconds) {
    return "剩余：" + hoursAndMinutes(seconds, "分");
}

std::string TimeUtil::SecondsConvertoStrtimeGame(std::int64_t seconds) {
    return hoursAndMinutes(seconds, "分钟");
}

int TimeUtil::GetDaysBySecond(std::int64_t seconds) {
    if (seconds <= 0) return 0;
    // Rounds up without adding a whole day first, which could overflow: 86400 gives 1 and 86401
    // gives 2. The limit is applied before the cast to int.
    return static_cast<int>(std::min<std::int64_t>((seconds - 1) / kSecondsPerDay + 1, INT_MAX));
}

std::tm TimeUtil::GetLocalTM(std::time_t time) {
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

std::string TimeUtil::GetYYYYMMDDStr() {
    // One reading serves all three fields, so a date cannot mix two days around midnight.
    const std::time_t now = SecondToNow();
    return engine::format("%04d-%02d-%02d", GetYearBySecond(now), GetMonthBySecond(now), GetDayBySecond(now));
}

int TimeUtil::GetDayBySecond(std::time_t time) {
    return GetLocalTM(time).tm_mday;
}

int TimeUtil::GetMonthBySecond(std::time_t time) {
    return GetLocalTM(time).tm_mon + 1;
}

int TimeUtil::GetYearBySecond(std::time_t time) {
    return GetLocalTM(time).tm_year + kTmBaseYear;
}

int TimeUtil::GetWeekDayBySecond(std::time_t time) {
    return GetLocalTM(time).tm_wday;
}

int TimeUtil::GetDaysByYearAndMonth(int year, int month) {
    // Gregorian rule: February has 29 days in 2000 but 28 in 1900. A month outside 1 to 12 gets 31
    // below.
    if (month == 2) return std::chrono::year(year).is_leap() ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

std::tm TimeUtil::GetDatetimeFromFormatString(const std::string& text) {
    std::tm fields{};
    strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
    // timegm() rewrites out-of-range dates, so it works on a copy and only the week day is taken
    // over. It reads the fields as UTC, which keeps the device's zone from moving the day. In the
    // result, as usual for tm, years count from 1900 and months from 0.
    std::tm normalised = fields;
    timegm(&normalised);
    fields.tm_wday = normalised.tm_wday;
    return fields;
}

std::time_t TimeUtil::GetBeiJingTimeFromLocal() {
    const std::time_t now = SecondToNow();
    // On a device one hour ahead of UTC this adds 7 hours, and the local breakdown adds the
    // eighth. The result is no longer a real point in time, so giving it to GetBeiJingTMFromData
    // would shift it twice.
    return now - GetLocalTM(now).tm_gmtoff + kBeijingOffset;
}

std::tm TimeUtil::GetBeiJingTMFromLocal() {
    return GetBeiJingTMFromData(SecondToNow());
}

std::tm TimeUtil::GetBeiJingTMFromData(std::time_t time) {
    // Going through UTC keeps the device's daylight-saving changes out of the result.
    const std::time_t shifted = time + kBeijingOffset;
    std::tm fields{};
    gmtime_r(&shifted, &fields);
    return fields;
}

// Each four numbers make one window, so the times must be written without seconds. The start
// belongs to the window and the end does not: "09:00-12:00" covers minutes 540 to 719. A window
// cannot run past midnight; that takes two, "22:00-24:00,00:00-02:00".
bool TimeUtil::checkInTime(const std::string& text) {
    const auto minuteOfDay = [](int hour, int minute) { return hour * kMinutesPerHour + minute; };
    const std::tm local = GetLocalTM(SecondToNow());
    const std::int64_t now = minuteOfDay(local.tm_hour, local.tm_min);
    const std::vector<int> n = numbersIn(text);
    for (size_t i = 0; i + 4 <= n.size(); i += 4) {
        if (minuteOfDay(n[i], n[i + 1]) <= now && now < minuteOfDay(n[i + 2], n[i + 3])) return true;
    }
    return false;
}

// Also drops the time gathered so far, which is what makes Restart() the same call.
void TimeUtil::Start() {
    m_spent = 0;
    m_runningSince = MillisecondToNow();
}

void TimeUtil::Pause() {
    // A second Pause() in a row finds no start and adds nothing.
    if (m_runningSince) m_spent += MillisecondToNow() - *m_runningSince;
    m_runningSince.reset();
}

void TimeUtil::Resume() {
    // While the watch runs, the earlier start is kept, so no time is lost.
    if (!m_runningSince) m_runningSince = MillisecondToNow();
}

// Start at 1000 ms, pause at 4000, resume at 10000 and pause at 12000 give 5000 ms and "00:00:05".
// A stretch still running is not included.
TimeUtil::SpentTime TimeUtil::CalculateSpentTime() const {
    return {m_spent, GetHHMMSSStrFromMillisecond(m_spent)};
}

}  // namespace util
