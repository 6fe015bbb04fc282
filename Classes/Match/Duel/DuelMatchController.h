#pragma once

#include "App/Framework/Controller.h"
#include "Shared/Records/DuelRecords.h"
#include "Shared/Records/RequestMode.h"

struct DuelMatchConfigResult;

// Fetches the terms of the duel, decides whether the player may enter, and answers the loser's choice after a hand.
class DuelMatchController : public Controller {
public:
    static constexpr auto NAME = "DuelMatchController";

    DuelMatchController();

private:
    void doGetDuelMatchConfig(RequestMode mode);
    void onGetDuelMatchConfigComplete(const DuelMatchConfigResult& reply);
    void doDuelMatchOption();
    void checkDuelMatchEnter();
    void doDuelMatchChallengeWin();
    void duelMatchCountEnd();
    void joinDuelMatch(DUEL_ENTRY entry);

    // The latest request for the terms was made to open the entry dialog.
    bool m_show = false;
};
