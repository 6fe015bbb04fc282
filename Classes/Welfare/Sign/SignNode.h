#pragma once

#include "App/Framework/ViewSlot.h"
#include "Shared/Records/SignRecords.h"
#include "UI/Kit.h"

class SignGiftAward;
struct SignMonth;

// The sign-in page: the calendar, today's panel, and the month's progress over its four milestone gifts.
class SignNode : public Node {
public:
    SignNode();

    void resetBySignInfo(const QYSIGNDATAINFO& sheet);
    // Closes the bubble that lists a milestone's gift.
    void clearRwardInfo();

private:
    void setContinuousSignNum(int days);
    void setSignNumMonth(int signedDays, const SignMonth& month);
    void setSignProgress(int signedDays, const SignMonth& month);
    void setRewardedBtn(int received);
    // Milestones count from 1.
    void onClick(int milestone);

    // Holds whatever depends on the sheet.
    Node* m_sheetView;
    std::vector<QYSIGNAWARDINFO> m_gifts;
    ViewSlot<SignGiftAward> m_bubble;
    int m_openMilestone = 0;
};
