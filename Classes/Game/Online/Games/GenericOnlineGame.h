#pragma once

#include "Game/Online/Games/OnlineGame.h"
#include "Shared/Records/GameRuleRecords.h"

// What the online games of the two-player rules and of the RoreDi family share: they play on the GameModel, know ready
// hands, missing suits, chicks and duels, and hand a player who lets the time run out over to the server themselves.
class GenericOnlineGame : public OnlineGame {
public:
    // The firer of a win on the winner's own tile.
    static constexpr UserId kNoFirer = ~UserId{0};

    void join() override;
    void leave(int code) override;
    void trusteeship(TRUSTEESHIP code) override;
    void autoPlay(bool on) override;

    void initGame(int bankerSeat, int bankerCount) override;
    void updateToken(const TokenGrant& grant) override;
    // Only the first tile counts.
    virtual void dealDiscard(int seat, const Tiles& tiles);
    void dealSelectMissing(int seat, int suit, bool silent);
    void dealWinData(UserId winner, UserId firer, WIN_TYPE winType);
    void dealShowHand(const std::map<int, Tiles>& hands, const std::map<int, int>& winTiles, int lastWinTile) override;

protected:
    explicit GenericOnlineGame(const char* name);

    void onOption(const OptionChoice& choice) override;
    void onDiscard(const QYTILEPLAY& play) override;
    void leaveTable() override;
    void onKickedOut(KickReason reason) override;
    void seekAnotherTable(KickReason reason) override;
    void applyToken(int kind, const TokenGrant& grant) override;
    void onAwaitingPlayer(int seconds) override;

    virtual ACTION_TYPE getHuAction(WIN_TYPE winType) const = 0;
    // Runs once in a hand, however many seats win on the discard.
    virtual void onFirerShown(int /*screenSeat*/) {}
    // The counterpart of the chick that was turned up is kept: the tile below it in its suit.
    void recoverCatchChick(int tile);

private:
    void doUseReliveCard(int count);
    static void doSelectMissing(int suit);

    void onOptionTimeOut();
    void stopOptionTimer() { unTick(&GenericOnlineGame::onOptionTimeOut); }
    void selectMissing();
    void catchChick(const Tiles& tiles);
    void undoRobbedKong(int seat);
    void duelMatchKickUser() const;

    bool m_fireShown = false;
};
