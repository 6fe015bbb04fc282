/*
 * Gives the tile tests a running game with a staged table in it and the means to touch and read
 * it. Moves go in through `stage` or as taps, and what came of them is read back from the nodes on
 * screen. A play that the player asks for is caught as an event and kept in `requests`; the test
 * decides whether the game then carries it out.
 */
#pragma once

#include <gmock/gmock.h>

#include "Game/Model/GameModelBase.h"
#include "Game/View/Hand/DeckLayerBase.h"
#include "Game/View/SeatTiles/RoleTilesLayerBase.h"
#include "Shared/Events/TableEvents.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/StagedTable.h"

using Tiles = std::vector<int>;

// The ids of the face-up tiles on screen below a node, from left to right and then upwards.
inline Tiles facesIn(const Node& parent, bool nested = false) {
    std::vector<TileCard*> cards;
    const auto collect = [&](const auto& self, const Node& node) -> void {
        for (const auto& child : node.getChildren()) {
            auto* card = dynamic_cast<TileCard*>(child.get());
            if (card && card->isShown() && card->isFaceUp()) cards.push_back(card);
            // The search ends at a tile card. Other nodes, such as melds, are entered only when
            // `nested` is set, so a plain call on the deck leaves its melds out.
            if (!card && nested) self(self, *child);
        }
    };
    collect(collect, parent);
    std::ranges::stable_sort(cards, {},
                             [](TileCard* card) { return std::pair(card->getWorldBox().x, card->getWorldBox().y); });

    Tiles tiles;
    for (TileCard* card : cards) tiles.push_back(card->getTileId());
    return tiles;
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at (" << arg.x << ", " << arg.y << ")";
    // Compares the distance, so rounding in scaled positions does not matter.
    return (arg - Vec2{x, y}).length() < 0.01f;
}

// A staged table in the running game, with the discards that the player has asked for.
struct TileTable : EventWrapper {
    // The comma expression enters the empty scene before the stage is built on the game. It relies
    // on `game` being declared before `stage`, since members are made in that order.
    explicit TileTable(PLAY_TYPE playType = PLAY_TYPE::ChangSha, engine::Size window = {1280, 720})
        : game({.size = window}), stage((game.enterEmptyScene(), game), playType) {
        addEventListener(EVT_TILE_PLAY, [this](const QYTILEPLAY& play) {
            EXPECT_EQ(play.seat, SEAT::Self);
            requests.push_back(play.tile);
        });
    }

    DeckBase& deck() const { return *game.shown<DeckLayerBase>().at(0)->getDeck(); }
    RoleTilesLayerBase& seats() const { return *game.shown<RoleTilesLayerBase>().at(0); }
    // The own hand is not in this list, so seat 1 is at index 0.
    TileHandInBase& handOf(int seat) const { return *seats().getTileHandIns().at(seat - 1); }
    const TileSetPlay& discardsOf(int seat) const { return seats().getRolePlayNodes().at(seat)->getRows(); }
    Tiles modelHand() const { return stage.state().getMyHandTiles().tiles; }

    int count(const std::string& picture) const {
        return std::ranges::count(game.shownNodes(), picture, &Node::getCaption);
    }
    void showHand(Tiles tiles) {
        stage.setHand(SEAT::Self, std::move(tiles));
        stage.showHands();
    }
    void draw(int tile) {
        stage.draw(SEAT::Self, tile);
        game.wait(0.3f);
    }
    void tap(int tile) {
        game.tap(deck().getTileCardById(tile));
        game.wait(0.2f);
    }

    Driver game;
    StagedTable stage;
    Tiles requests;
};
