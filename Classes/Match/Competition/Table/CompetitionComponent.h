/*
 * Declares the tournament's part of a table: it overrides the reactions to menu clicks, process
 * steps and the shown result, and keeps a slot for each of its five views. The private handlers
 * cover the separate occasions, such as the wait, the schedule and the prize.
 */
#pragma once

#include "App/Framework/ViewSlot.h"
#include "Game/Mediator/TableComponent.h"
#include "Shared/Records/CompetitionRecords.h"

// Declaring the views here is enough to name them in the slots; code that builds one or calls its
// methods must include its header.
class CompetitionRankDialog;
class CompetitionResultLayer;
class CompetitionScheduleLayer;
class CompetitionWaitMatchPannel;
struct CompetitionQuitTipDialog;

// What a tournament adds to a table: the wait for players, the standings, the schedule between games and the end.
class CompetitionComponent : public TableComponent {
public:
    explicit CompetitionComponent(TableMediator& table);

    void onMenuClick(MENU menu) override;
    void onUpdateProcess(const ProcessStep& process) override;
    void onResultShown() override;

private:
    void updateTitle();
    void updateRankButton();
    void onRankShow();
    void onRankUpdate();
    void onEntryWait();
    void onScheduleShow(SCHEDULE_DISPLAY display);
    void onCfgRefreshed();
    void onHandStart();
    void onRemoveResultAndShowSchedule();
    void onCompetitionResult();
    void showPrize();

    ViewSlot<CompetitionRankDialog> m_ranks;
    ViewSlot<CompetitionWaitMatchPannel> m_entryWait;
    ViewSlot<CompetitionScheduleLayer> m_schedule;
    ViewSlot<CompetitionResultLayer> m_result;
    ViewSlot<CompetitionQuitTipDialog> m_quitTip;
};
