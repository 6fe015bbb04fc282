#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "Shared/Records/CompetitionRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// The standings of a running tournament and, on a second tab, its prizes. Its mediator removes it.
class CompetitionRankDialog : public BaseDialog {
public:
    CompetitionRankDialog(const std::vector<QYCOMPETITIONRANKINFO>& ranks,
                          const std::vector<QYCOMPETITIONCOSTCFG>& prizes);

    void updateRankView(const std::vector<QYCOMPETITIONRANKINFO>& ranks);
    void updateRewardView(const std::vector<QYCOMPETITIONCOSTCFG>& prizes);

protected:
    void onClose() override;
    void onPressKeyBack() override;

private:
    enum class RANK_MENU { Ranks = 0, Prizes = 1 };

    Node* addTab(RANK_MENU tab, const std::string& caption);
    void initLists();
    void initNotice();
    void select(RANK_MENU tab);

    RANK_MENU m_tab = RANK_MENU::Ranks;
    Node* m_rankPage = nullptr;
    Node* m_prizePage = nullptr;
    engine::ListView* m_ranks = nullptr;
    engine::ListView* m_prizes = nullptr;
    Node* m_ownRow = nullptr;
    Node* m_noPrizes = nullptr;
};

// One player of the standings. It shows its position in the list, not the row's rank.
struct RankItem : Node {
    RankItem(const QYCOMPETITIONRANKINFO& row, int position);
};

// The prize of one place.
struct AwardItem : Node {
    AwardItem(const QYCOMPETITIONCOSTCFG& prize, int place);
};
