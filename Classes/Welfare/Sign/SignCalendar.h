#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/SignRecords.h"
#include "Welfare/Sign/SignMonth.h"

// The month's grid, drawn in the space of the sign-in page: the days, a mark on each signed one, and the next
// milestone's gift on the first day on which it can be had.
class SignCalendar : public Node {
public:
    explicit SignCalendar(const QYSIGNDATAINFO& sheet);

    Vec2 getPosByDay(int day) const;

private:
    void setTime();
    void setCircle(const std::vector<int>& signedDays);
    void setGiftIcon(const QYSIGNDATAINFO& sheet);

    SignMonth m_month;
};
