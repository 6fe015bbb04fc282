#pragma once

#include "App/Framework/ViewSlot.h"
#include "Game/Mediator/TableComponent.h"
#include "Shared/Records/ResultRecords.h"

class ResultScreen;

// Leads a private table through its series: getting ready, the pause between two hands, and the final result.
class SeriesComponent : public TableComponent {
public:
    explicit SeriesComponent(TableMediator& table);
    ~SeriesComponent() override;

    void onMenuClick(MENU menu) override;
    void onUpdateProcess(const ProcessStep& process) override;
    void onResultShown() override { m_isResultOpen = true; }
    void onRemoveResult() override;

private:
    void updateReady(bool show);
    void getReady();
    void onNextHand();
    void onContinueSchedule(const SeriesProgress& progress);
    void onStillShowResultTime(const ResultCountdown& countdown);
    void onRightNowStartClick();
    void onContinueResult(QYCONTINUERESULT report);
    void showContinueResult();
    void showShareReward();

    bool m_isResultOpen = false;
    ViewSlot<engine::Node> m_timeTip;
    // The final result waits here until that of the last hand has been closed.
    RefPtr<ResultScreen> m_waitingResult;
    ViewSlot<ResultScreen> m_continueResult;
};
