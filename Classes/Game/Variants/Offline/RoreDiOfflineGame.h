#pragma once

#include "Game/Model/GameModel.h"
#include "Game/Offline/OfflineGameBase.h"
#include "Game/Variants/Offline/RuleResult.h"
#include "Game/Variants/Rules/AIUtils.h"
#include "Game/Variants/Rules/RuleWall.h"

// Hands of the RoreDi family between the player and robots, as a machine of steps. Each step changes the tiles, tells
// the table, and then runs the next step, waits for the player, or sets a timer.
class RoreDiOfflineGame : public OfflineGameBase {
public:
    using Tiles = std::vector<int>;

    void start() override;

protected:
    static constexpr int kPlayer = SEAT::Self;

    // What the game is waiting for from the table; anything else that it sends is stale.
    enum class Awaited { Nothing, DealEnd, MissingSuit, OwnTurn, Claim };

    // Everything that starts over with each hand.
    struct HandState {
        Awaited awaited = Awaited::Nothing;
        HandFacts facts;
        QYTILEPLAY lastPlay;
        QYOPTDATA myOptData = QYOPTDATA::none();
        std::map<int, QYOPTDATA> optionQueue;
        std::map<int, Tiles> firstOfSuit;
        std::map<int, Tiles> firstFiveDiscards;
        std::map<int, int> missingSuits;
        bool firstChickOut = false;
        bool afterKong = false;
        bool robbingKong = false;
        bool heavenly = false;
        bool earthly = false;
        bool bankerFirst = false;  // The discard under test is the banker's first.
    };

    explicit RoreDiOfflineGame(int seatCount);

    // Where a game with a missing suit steps in.
    virtual void onDealShown() { bankerHands(); }
    virtual void onSelectMissing(int /*suit*/) {}
    virtual void checkMissingSuit() {}
    virtual void logMyOptions(const char* /*step*/, const QYOPTDATA& /*options*/) const {}
    virtual void onOptionAuto(bool isOn);

    static void processLogger(PROCESS step, int seat = kNoSeat, int tile = kNoTile);
    Tiles handOf(int seat) const { return m_model.getHandTiles(seat).tiles; }
    int getMissingSuit(int seat) const;
    int getMissingSuitNum(int seat, const Tiles& tiles) const;
    void bankerHands();

    GameModel& m_model = model<GameModel>();
    const int m_seatCount;
    HandState m_hand;

private:
    static constexpr float kRobotDelay = 2;
    static constexpr int kTurnCountdown = 15;

    // The turns: RoreDiOfflineGame.cpp
    void beginHand();
    void onTestStart(const TestDeal& deal);
    void checkProcess(PROCESS step);
    void rollDice();
    void deal();
    robot::OpenTiles openTiles() const;
    void onAIFirstHand();
    void grab();
    void onAIGrab();
    void playRobotChoice(const QYOPTDATA& choice);
    void dealHandReady(int seat);
    void dealDiscard(int tile);
    void dispatchTilePlayEnd();

    // The player's options and answers: RoreDiOfflineOptions.cpp
    QYOPTDATA getMyOptData(int tile, bool selfDrawn, int discarder = kNoSeat);
    bool mayWinOn(HU_TYPE pattern, bool selfDrawn, int discarder) const;
    void beginBankerTurn();
    void beginOwnTurn(QYOPTDATA options, const Tiles& readyOutTiles);
    void dealSelfGrab();
    void offerToPlayer();
    void stopWaiting();
    void forgetWin();
    void onDiscard(const QYTILEPLAY& play);
    void onOption(const OptionChoice& choice);
    void onPass();
    void delayDealDiscard();
    void delayAutoHu() { checkProcess(PROCESS::Hu); }

    // Claims: RoreDiOfflineClaims.cpp
    void discard();
    void queueClaims(int fromSeat);
    QYOPTDATA checkDiscard(int seat, int fromSeat);
    void passTurn();
    static void keepOnlyHu(QYOPTDATA& claim);
    bool doOptionHu();
    void doOptionPongKong();
    void onAIClaim();
    void onAIDiscard() { dealDiscard(m_model.getCurOptData().tile); }
    void runClaim(OPT_TYPE option);
    int beginClaim(PROCESS step);
    void claimChick(int seat, int fromSeat, int count);
    static void addChicks(std::vector<QYCHICKDATA>& chicks, int seat, int count);
    void pong();
    void kong();
    void dealKong(int fromSeat);

    // The end of a hand: RoreDiOfflineResult.cpp
    void onAIHu() { checkProcess(PROCESS::Hu); }
    WIN_TYPE getWinType() const;
    void hu();
    void takeWinningTile();
    void countReadyHand();
    void catchChick();
    void draw();
    void result(RESULT_TYPE type);
    void handLog(int seat) const;

    RuleGrab m_wall;
    AIUtils m_robots;
};

// RoreDi against three robots.
class OfflineDefaultGame : public RoreDiOfflineGame {
public:
    OfflineDefaultGame() : RoreDiOfflineGame(getSeatCount(PLAY_TYPE::RoreDi)) {}
};
