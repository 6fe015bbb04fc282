#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/ResultRecords.h"

// The player's own share of a Changsha result: the marks, the birds, the totals and every scoring line.
class CSResultPanel : public Node {
public:
    CSResultPanel(bool online, const QYCSRESULTITEM& item, const QYCSRESULTDATA& hand);

private:
    void initUserInfo(bool online, const QYCSRESULTITEM& item, const QYCSRESULTDATA& hand);
    void initStakes(const QYCSRESULTDATA& hand);
    void initCaughtBirds(const std::vector<int>& birds);
    void initDetail(bool online, const QYCSRESULTITEM& item);
};
