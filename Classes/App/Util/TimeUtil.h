#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace util {

// Clock and calendar functions; times are seconds since 1970 unless the name says otherwise. An object of the
// class is a stopwatch.
class TimeUtil {
public:
    static constexpr std::int64_t kSecondsPerDay = 86'400;

    static std::time_t SecondToNow();
    static std::int64_t MillisecondToNow();

    // Durations; the first field is not limited to 24 or 60.
    static std::string GetHHMMSSStrFromMillisecond(std::int64_t milliseconds);
    static std::string GetHHMMSSStrFromSecond(std::int64_t seconds);
    static std::string GetMMSSStrFromMillisecond(std::int64_t milliseconds);
    static std::string GetMMSSStrFromSecond(std::int64_t seconds);

    // "剩余：1小时5分" and "1小时5分钟".
    static std::string SecondsConvertoStrtime(std::int64_t seconds);
    static std::string SecondsConvertoStrtimeGame(std::int64_t seconds);

    // The number of started days in a duration.
    static int GetDaysBySecond(std::int64_t seconds);

    // In the device's time zone. Months count from 1, and week days from Sunday, 0.
    static std::tm GetLocalTM(std::time_t time);
    static std::string GetYYYYMMDDStr();
    static int GetDayBySecond(std::time_t time);
    static int GetMonthBySecond(std::time_t time);
    static int GetYearBySecond(std::time_t time);
    static int GetWeekDayBySecond(std::time_t time);

    static int GetDaysByYearAndMonth(int year, int month);

    // Reads "2010-03-01 08:30:00" and adds the week day; fields that do not parse stay 0.
    static std::tm GetDatetimeFromFormatString(const std::string& text);

    // Now, shifted so that its local breakdown shows the clock in Beijing.
    static std::time_t GetBeiJingTimeFromLocal();
    static std::tm GetBeiJingTMFromLocal();
    static std::tm GetBeiJingTMFromData(std::time_t time);

    // True when the local time lies in one of the windows of a text such as "09:00-12:00,14:30-18:00".
    static bool checkInTime(const std::string& text);

    struct SpentTime {
        std::int64_t milliseconds = 0;
        std::string text;
    };

    void Start();
    void Restart() { Start(); }
    void Pause();
    void Resume();

    // The running time from the start to the last pause; 0 before the first pause.
    SpentTime CalculateSpentTime() const;

private:
    std::optional<std::int64_t> m_runningSince;
    std::int64_t m_spent = 0;
};

}  // namespace util
