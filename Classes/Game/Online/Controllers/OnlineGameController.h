#pragma once

#include "App/Framework/Controller.h"

struct LevelUpResult;

// The life of an online table: it opens the game channel, gets the player ready or to another table, rejoins a hand
// or asks again for the table whose answer a lost connection took, and leads back to the hall.
class OnlineGameController : public Controller {
public:
    static constexpr auto NAME = "OnlineGameController";

    OnlineGameController();

private:
    void onMatchTable(int code);
    void createChannel();
    void createGame();

    void onReady();
    void onDuelMatchPlay();
    void askForTable();
    void leaveForAnotherTable();
    void onLineClosed();

    void onLeave();
    void onLeaveComplete();
    void exitGame();
    void destroyGame();
    void resetData();
    void onError(const std::string& reason);

    void rejoinGame();
    void askAgainForTheLostTable();
    void onRejoinComplete(int code);

    void onLevelUpConfig();
    void onLevelUpConfigComplete(const LevelUpResult& reply);

    // Where the last request for a table stands: unanswered on the line that carried it, or lost when that line
    // closed before its answer.
    enum class TableAsked { No, OnTheLine, Lost };

    bool m_isRejoining = false;
    int m_rejoinAttempts = 0;
    TableAsked m_tableAsked = TableAsked::No;
    int m_lostTableAsks = 0;
};
