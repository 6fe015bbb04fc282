#pragma once

#include "App/Framework/Controller.h"

struct LevelUpResult;

// The life of an online table: it opens the game channel, gets the player ready or to another table, rejoins a hand
// after a lost connection, and leads back to the hall.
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

    void onLeave();
    void onLeaveComplete();
    void exitGame();
    void destroyGame();
    void resetData();
    void onError(const std::string& reason);

    void rejoinGame();
    void onRejoinComplete(int code);

    void onLevelUpConfig();
    void onLevelUpConfigComplete(const LevelUpResult& reply);

    bool m_isRejoining = false;
    int m_rejoinAttempts = 0;
};
