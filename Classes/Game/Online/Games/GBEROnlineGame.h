#pragma once

#include "Game/Online/Games/GenericOnlineGame.h"

// The online game of two players under the national rules, with honours, chows and a ready declaration that lays the
// hands open.
class GBEROnlineGame : public GenericOnlineGame {
public:
    GBEROnlineGame() : GenericOnlineGame("GBEROnlineGame") {}

    void dealGrab(int seat, int tile) override;
    void dealDiscard(int seat, const Tiles& tiles) override;
    void dealPong(int seat, int tile) override;
    void dealKong(int seat, int tile, KONG_TYPE kind) override;
    void dealChow(int seat, int lowest, int claimed);
    void dealN2HandReady(UserId userId, const std::vector<QYGBERHANDREADY>& hands);
    void result() override;

protected:
    void onOption(const OptionChoice& choice) override;
    void seekAnotherTable(KickReason reason) override;
    void applyToken(int kind, const TokenGrant& grant) override;
    void grab() override;
    void updateProcess(PROCESS step, int countdown, int screenSeat) override;
    ACTION_TYPE getHuAction(WIN_TYPE winType) const override;

private:
    static void doChow(int lowest);
    static void doN2HandReady(int tile);
};
