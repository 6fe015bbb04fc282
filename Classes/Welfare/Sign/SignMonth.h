#pragma once

#include <array>
#include <string>

// The month of a server date, as the sign-in sheet lays it out. A date that does not parse gives a month of no days.
struct SignMonth {
    static constexpr int kMilestones = 4;

    explicit SignMonth(const std::string& date);

    // How many signed days each milestone takes.
    std::array<int, kMilestones> milestoneDays() const { return {5, 10, 15, days}; }
    // How far so many signed days fill the progress bar, on which the milestones stand evenly.
    float progressPercent(int signedDays) const;

    int year = 0;
    int month = 0;
    int today = 0;
    int days = 0;
    int firstWeekday = 0;  // 0 is Sunday.
};
