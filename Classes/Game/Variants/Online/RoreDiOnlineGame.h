#pragma once

#include "Game/Online/Games/GenericOnlineGame.h"

// The online game of the RoreDi-family rules. Besides the generic table it knows the chicks: the first one of bamboo
// that is discarded, whoever claims it, and the turned-up chick that each seat holds copies of.
class RoreDiOnlineGame : public GenericOnlineGame {
public:
    RoreDiOnlineGame() : GenericOnlineGame("RoreDiOnlineGame") {}

    void initGame(int bankerSeat, int bankerCount) override;
    void dealGrab(int seat, int tile) override;
    void dealDiscard(int seat, const Tiles& tiles) override;
    void dealKong(int seat, int tile, KONG_TYPE kind) override;
    // Seats may be kNoSeat where the kind names nobody.
    virtual void dealChickData(int ownerSeat, int firerSeat, CHICK_TYPE type, int count);

    using GenericOnlineGame::recoverCatchChick;

protected:
    ACTION_TYPE getHuAction(WIN_TYPE winType) const override;
    void onFirerShown(int screenSeat) override;

private:
    // Whether to tell the player that the discard would make a plain win, which these rules do not allow on it.
    bool isHuGeneralTip(int discarderSeat, int tile) const;

    // The last tile played is a charge chick that nobody has claimed yet.
    bool m_chargeChickOpen = false;
};
