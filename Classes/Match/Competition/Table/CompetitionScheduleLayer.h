#pragma once

#include "Shared/Records/CompetitionRecords.h"
#include "UI/Dialogs/BaseTipDialog.h"

// The card of the stage that has just been played, or of the one to come.
class ScheduleItem : public Node {
public:
    ScheduleItem(const QYPROCESSCONFIG& stage, bool isNext, const std::string& ruleText);

    void updateRise();

private:
    bool m_isNext;
    Node* m_arrow;
    Label* m_status;
};

// Covers the table between two games with the player's place, what comes next and how long the wait has been.
class CompetitionScheduleLayer : public Layer {
public:
    CompetitionScheduleLayer(const std::vector<QYPROCESSCONFIG>& stages, const QYPROCESSSCHEDULE& schedule,
                             const std::string& ruleText);

    void updateRank(int rank) { m_rank->setText(std::to_string(rank)); }
    void updateRemainTableNum(int tables);
    void updateRise();
    // Starts the clock from zero.
    void countTime();

protected:
    void onEnter() override;

private:
    void addRankLine();
    void addNextGame(const QYPROCESSCONFIG& stage);
    void addBottomLine();
    void updateTime();
    void showTime();

    Node* m_bar;
    ScheduleItem* m_currentStage = nullptr;
    Label* m_rank = nullptr;
    Node* m_remaining = nullptr;
    Label* m_tableCount = nullptr;
    Node* m_tableUnit = nullptr;
    Node* m_aboutToStart = nullptr;
    Label* m_clock = nullptr;
    int m_seconds = 0;
};

// Warns a player who wants to leave a running tournament.
struct CompetitionQuitTipDialog : BaseTipDialog {
    CompetitionQuitTipDialog();
};
