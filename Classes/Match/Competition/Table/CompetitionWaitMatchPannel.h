#pragma once

#include "Shared/Records/CompetitionRecords.h"
#include "UI/Kit.h"

// Shows the prizes, and how many players are still missing, while a tournament fills. Centred on its position.
class CompetitionWaitMatchPannel : public Node {
public:
    CompetitionWaitMatchPannel(const QYCOMPETITIONCFG& competition, int joined, int total);

    void updatePlayerNum(int joined, int total);

private:
    Node* m_background;
    Node* m_players;
};

// The prize of one finishing place.
class AwardRankItem : public Node {
public:
    AwardRankItem(const QYCOMPETITIONCOSTCFG& prizes, int rank);
};
