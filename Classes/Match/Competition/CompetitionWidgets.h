#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/CompetitionRecords.h"

// The pieces that the tournament screens share.
namespace competition {

// Puts a title on a plate between ribbons.
void addRibbonTitle(Node* titleNode, const RefPtr<Node>& title);

// The cup of the first three places; null for the others.
RefPtr<Node> cup(int place);

// The props, the tickets and the goods of a fee or a prize in one list, each with its name.
std::vector<QYPROPINFO> namedItems(const QYCOMPETITIONCOSTCFG& entry);

}  // namespace competition
