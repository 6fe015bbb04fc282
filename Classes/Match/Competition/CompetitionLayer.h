#pragma once

#include "Shared/Records/CompetitionRecords.h"
#include "UI/Kit.h"

// The card of one tournament: its title, when it starts and what it costs.
class CompetitionItem : public Node {
public:
    explicit CompetitionItem(const QYCOMPETITIONCFG& competition);

private:
    void addLine(const std::string& caption, const std::string& text, float y);
};

// The tournaments on offer in two columns, beside the buttons of the player's record and address.
class CompetitionLayer : public Layer {
public:
    CompetitionLayer(const std::vector<QYCOMPETITIONCFG>& competitions, bool hasRealAward);

    void onExitAnimation();

private:
    void initSelectList(const std::vector<QYCOMPETITIONCFG>& competitions);
};
