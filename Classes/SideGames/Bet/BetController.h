#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/BetRecords.h"

// Asks the server for the lottery's configuration, spins and history. A spin is charged at once; its prize is credited
// when the ring stops, or when it would have stopped if the board has gone.
class BetController : public Controller {
public:
    static constexpr auto NAME = "BetController";

    BetController();

private:
    void onConfigRequest(BET_GRADE grade);
    void doGetBetConfig(BET_GRADE grade);
    void onGetBetCfgComplete(const BetConfigResult& reply, BET_GRADE grade);

    void checkBetRed();
    void doSilentGetBetConfig();
    void onSilentGetBetConfigComplete(const BetConfigResult& reply);
    void awaitFreeSpin();

    void doBet(BET_GRADE grade);
    void onBetComplete(const BetResult& reply, BET_GRADE grade);
    void checkBetAdd() { onBetAdd(true); }
    void onBetAdd(bool fromTimer);

    void doGetBetRecord();
    void onGetBetRecordComplete(const BetRecordResult& reply);

    // A request made at a table, where no waiting indicator keeps the player from asking again.
    bool m_configPending = false;
};
