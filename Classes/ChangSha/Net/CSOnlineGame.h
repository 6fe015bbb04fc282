#pragma once

#include "Game/Online/Games/OnlineGame.h"
#include "Shared/Records/ResultRecords.h"

class CSGameModel;

// The online game of a Changsha table.
class CSOnlineGame : public OnlineGame {
public:
    enum class DiscardKind { FromHand = 0, KongYaoTiles = 1 };

    CSOnlineGame();

    void initGame(int bankerSeat, int bankerCount) override;
    void updateToken(const TokenGrant& grant) override;
    void dealDiscard(int seat, const Tiles& tiles, DiscardKind kind);
    void dealKong(int seat, int tile, KONG_TYPE kind) override;
    void dealChow(int seat, int lowest, int claimed) { claimChow(seat, lowest, claimed, lowest); }
    // Without a tile the hand is committed unannounced.
    void dealHandReady(int seat, int tile) override { declareReady(seat, tile != kNoTile); }

    // A kong-yao is first announced, and then its dice turn up tiles.
    void dealKongYao(UserId userId);
    void dealKongYao(UserId userId, const Tiles& tiles, const std::vector<int>& dice);
    void dealHaiDi(UserId userId);

    // Of the record only the users, their roles and tiles, the firer and the birds are read.
    void dealWinData(CS_WIN_TYPE winType, const QYCSRESULTDATA& outcome);
    void result() override;

protected:
    void onOption(const OptionChoice& choice) override;
    void applyToken(int kind, const TokenGrant& grant) override;
    void beginClaim() override;

private:
    void dealKangYaoGetTiled();
    void clearChoices();
    void recordWinners(CS_WIN_TYPE winType, const QYCSRESULTDATA& outcome);
    void moveWinningTiles(CS_WIN_TYPE winType, const QYCSRESULTDATA& outcome);
    void catchBirds(const QYCSRESULTDATA& outcome);

    CSGameModel& m_csModel;
    Tiles m_kongYaoTiles;
    // The dice of the player's own kong-yao are rolling; options wait for them.
    bool m_kongYaoPending = false;
};
