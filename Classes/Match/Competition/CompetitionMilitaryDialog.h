#pragma once

#include "Shared/Records/CompetitionRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// The player's latest tournaments, a row each.
class CompetitionMilitaryDialog : public BaseDialog {
public:
    explicit CompetitionMilitaryDialog(std::vector<QYCOMPETITIONRECORD> records);

private:
    void initLabels();

    std::vector<QYCOMPETITIONRECORD> m_records;
};

// One past tournament, with a drop-down button when it gave more than one prize.
class MilitaryItem : public Node {
public:
    MilitaryItem(const QYCOMPETITIONRECORD& record, int index);
};

// The further prizes of a past tournament. The next touch anywhere closes it and goes on to what lies below.
class BeyondRewardPannel : public Node {
public:
    explicit BeyondRewardPannel(const std::vector<std::string>& texts);

protected:
    bool onTouchBegan(const Touch& touch) override;
};
