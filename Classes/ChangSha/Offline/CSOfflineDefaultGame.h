#pragma once

#include <map>
#include <vector>

#include "ChangSha/Model/CSGameModel.h"
#include "ChangSha/Rules/CSMJRules.h"
#include "Game/Offline/OfflineGameBase.h"

// Changsha hands between the player and three robots, as a machine of steps. Each step changes the tiles, tells the
// table, and then runs the next step, waits for the player, or sets a robot's timer.
class CSOfflineDefaultGame : public OfflineGameBase {
public:
    using Tiles = std::vector<int>;

    CSOfflineDefaultGame();

    void start() override;
    // The next hand is dealt from the front of these tiles instead of a shuffled wall.
    void stackWall(Tiles wall) { m_stackedWall = std::move(wall); }

private:
    static constexpr int kPlayer = SEAT::Self;
    static constexpr float kRobotDelay = 2;
    static constexpr float kBankerDelay = 0.5f;
    static constexpr int kTurnCountdown = 15;

    // What the game is waiting for from the player; anything else that he sends is stale.
    enum class Awaited { Nothing, Discard, Option };

    // Everything that starts over with each hand.
    struct HandState {
        Awaited awaited = Awaited::Nothing;
        QYCSOPTDATA myOptData;
        std::map<int, QYCSOPTDATA> optionQueue;
        QYCSTILEPLAY pendingPlay;
        QYCSTILEPLAY lastKong;
        Tiles kongYaoTiles;
        std::vector<int> handHuSeats;
        int chowTile = kNoTile;
        int haiDiSeat = kNoSeat;
        int firerSeat = kNoSeat;
        bool hasCheckedHandsHu = false;
        bool hasBankerBegun = false;
        bool lastKongIsKongYao = false;
        bool isHaiDi = false;
        bool isTianHu = true;
        bool isDiHu = false;
        bool seatFirst = false;
        bool isRobbingKong = false;
        bool isAfterKongYao = false;
        bool isReplacementDraw = false;
    };

    // The rules hold the truth and the model what the table shows; tiles move in both alike.
    void onBoth(const auto& change) {
        change(m_model);
        change(m_rules);
    }
    const SeatTiles& tilesOf(int seat) const { return m_rules.tilesOf(seat); }
    bool isReady(int seat) const;
    bool canKongYao() const { return m_model.getKongYaoNum() < m_rules.GetWallCardLeftNum(); }
    int drawFromWall();
    void takeIntoHand(int seat, int tile);

    // The turns: CSOfflineDefaultGame.cpp
    void checkProcess(PROCESS step);
    void announce(PROCESS step, int seat, int tile) const;
    static void processLogger(PROCESS step, int seat = kNoSeat, int tile = kNoTile);
    void LogPlayerTile() const;
    void dice();
    void deal();
    void checkHandsHu();
    void onAIHandsHu() { checkProcess(PROCESS::HandHu); }
    void qiShouHu();
    void bankerHands();
    void onAIFirstHand();
    void passTurnAfter(int seat);
    void grab();
    void onAIGrab();
    QYCSOPTDATA robotTakes(int seat, int tile);
    void playRobotChoice(const QYCSOPTDATA& choice);
    void onDiscard(const QYCSTILEPLAY& play);
    void onAIDiscard() { dealDiscard(m_model.getCurOptData().tile); }
    void delayDealDiscard();
    void dealDiscard(int tile);
    void discard();
    void dispatchDiscard();
    void dispatchTilePlayEnd();

    // The player's options and answers: CSOfflineOptions.cpp
    QYCSOPTDATA getMyOptData(int tile, bool selfDrawn, int fromSeat = kNoSeat);
    QYCSOPTDATA getKongOptData() const;
    bool isLocked() const { return m_model.getSeatReady(kPlayer) || m_model.getAutoPlay(); }
    void offerKongs(QYCSOPTDATA& data, const QYCSKONG& kongs, bool mayShake) const;
    void offerToPlayer(QYCSOPTDATA data);
    void dealSelfGrab(const QYCSOPTDATA& data);
    void selfGrabFunc(const QYCSOPTDATA& data);
    bool isOffered(const CSOptionChoice& choice) const;
    void onOption(const CSOptionChoice& choice);
    void onPass();
    void goOnAfterPass();
    void onOptionAuto(bool on);

    // Claims: CSOfflineClaims.cpp
    QYCSOPTDATA checkDiscard(int seat, int fromSeat);
    void queueClaims(int fromSeat, const std::function<QYCSOPTDATA(int seat)>& claimOf);
    void clearOptionQueue();
    void doOptionQueue();
    bool doOptionHu();
    void doOptionPongKongChow();
    bool checkOptionPriority(const QYCSOPT& claim) const;
    void checkOptionPerform(const Tiles& chosenTiles);
    void performMyClaim(OPT_TYPE option, const Tiles& tiles);
    void onAIClaim();
    void runClaim(OPT_TYPE option, int tile);
    int beginClaim();
    void layMeld(PROCESS step, const Tiles& fromHand, const QYCSTILEPLAY& play);
    void pong();
    void chow();

    // Kongs, the kong with dice and the last tile: CSOfflineKongs.cpp
    void kong(bool isKongYao);
    void dealKong(int seat, int fromSeat, int tile);
    bool checkHasHu();
    void dealKongAfter();
    void dealKangYaoGetTiled();
    void dealKangYaoGetOpt();
    void dealKangYaoDiscard();
    QYCSOPTDATA checkKongYaoDisCard(int seat, int fromSeat);
    void dealHandReady(int seat);
    void haiDi();
    void checkNeedHaiDi();
    void dealHaiDi();
    void onAIHaiDiGrab();

    // The end of a hand: CSOfflineResult.cpp
    static QYCSHUTYPE winOf(const QYCSOPTDATA& data) {
        return {data.optionTiles.at(OPT_TYPE::Hu).front(), data.huTypes};
    }
    static QYCSOPTDATA onlyWin(QYCSOPTDATA data, bool withPass);
    void onAIHu() { checkProcess(PROCESS::Hu); }
    void delayAutoHu() { checkProcess(PROCESS::Hu); }
    CS_WIN_TYPE getWinType() const;
    void hu();
    void showWin(int seat, CS_WIN_TYPE winType);
    void catchBirds();
    void updateTurnBirds(const Tiles& birds);
    void huBeforeHand();
    void draw();
    void result();
    QYCSRESULTITEM resultItemOf(int seat) const;
    int getNextBanker() const;
    void handLog(int seat) const;

    CSGameModel& m_model = model<CSGameModel>();
    CSMJRules m_rules;
    HandState m_hand;
    Tiles m_stackedWall;
};
