#pragma once

#include "App/Framework/Controller.h"
#include "Game/Offline/OfflineGameBase.h"
#include "Shared/Records/Basics.h"

class OfflineRecordModel;

// Owns the game against robots from entering its table to leaving it.
class OfflineControllerBase : public Controller {
protected:
    OfflineControllerBase(std::string name, OfflineRecordModel& record);

    // Null for a play type that this controller does not play.
    virtual RefPtr<OfflineGameBase> newGame(PLAY_TYPE playType) const = 0;

private:
    void onEnter(PLAY_TYPE playType);
    void onEscape();
    void createGame();
    void destroyGame();
    void leaveGame();

    OfflineRecordModel& m_record;
    RefPtr<OfflineGameBase> m_game;
};
