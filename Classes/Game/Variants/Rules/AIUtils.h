#pragma once

#include "Game/Variants/Rules/RobotDiscard.h"

// The decisions of the RoreDi-family robots. They draw on no chance, and remember only what each seat played for at
// its last discard. A hand comes without the drawn or offered tile; an answer has exactly one option. Where no suit
// is missing, `missingSuit` is kNoSuit.
class AIUtils {
public:
    using Tiles = robot::Tiles;
    using OpenTiles = robot::OpenTiles;

    // Another seat's discard, or the tile that it adds to a pong.
    struct Offer {
        int tile = kNoTile;
        int fromSeat = kNoSeat;
        bool fromSeatReady = false;
        KONG_STATE kongState = KONG_STATE::None;
    };

    void initAI(int playerNum);

    QYOPTDATA searchFirstHandOpt(const QYHANDTILES& hand, int missingSuit);
    QYOPTDATA searchBestOpt(const QYHANDTILES& hand, const OpenTiles& table, int drawnTile, int missingSuit,
                            bool seatFirst);
    QYOPTDATA searchBestResponse(const QYHANDTILES& hand, const OpenTiles& table, const Offer& offer, int missingSuit);
    // A robot that has declared ready only wins, throws its draw away or passes.
    static QYOPTDATA searchReadyOpt(const Tiles& hand, int tile, bool selfDrawn);
    static int selectMissingSuit(const Tiles& tiles);

    // Keeps a seat's late discards once it has a kong. Nothing reads them yet.
    void addHistory(int seat, int tile, const OpenTiles& table);
    const Tiles& discardsHistory(int seat) const { return m_discardsHistory.at(seat); }

private:
    QYOPTDATA searchBestOptMissing(const QYHANDTILES& hand, const OpenTiles& table, int drawnTile, int missingSuit);
    bool shouldPong(const QYHANDTILES& hand, const OpenTiles& table, const Offer& offer) const;
    // Both return the tile to discard.
    int remember(int seat, const robot::Play& play);
    int dropMissingTile(const QYHANDTILES& hand, int missingSuit);

    int m_playerNum = kMaxSeats;
    std::map<int, robot::Play> m_lastPlays;
    std::map<int, Tiles> m_discardsHistory;
};
