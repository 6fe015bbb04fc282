#pragma once

#include "App/Framework/Controller.h"
#include "Shared/Records/HornRecords.h"

struct GetPlayerInfoResult;

// Sends the player's loudspeaker messages, follows the links in those of others, and keeps the dialogs' records.
class HornController : public Controller {
public:
    static constexpr auto NAME = "HornController";

    HornController();

private:
    void doSendPlayerHorn(const PlayerHornRequest& request);
    void doGetPlayerInfo(UserId userId);
    void onGetPlayerInfoComplete(const GetPlayerInfoResult& reply);
    void hornJoinPrivy(int roomNumber);
    void hornJoinAttachedGame();
    void hornJoinCompetition();
    void onNewHorn(const QYHORNINFO& message);
};
