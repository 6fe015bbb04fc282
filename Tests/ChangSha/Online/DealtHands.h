/*
 * Seats the player at a sandbox table and lets tests compare the client with the dealer's own
 * hand, against which the model is measured.
 */
#pragma once

#include "Tests/ChangSha/Online/OnlineFixture.h"

// The player at a table of the sandbox's dealer, who plays whole hands.
struct DealtHands : OnlineFixture {
    explicit DealtHands(sandbox::Wire wire = sandbox::Wire::Whole) : OnlineFixture(wire) { table.sitDown(); }

    // The player's tiles are compared without regard to order, each seat's hand by size and its
    // chows by number only; discards, pongs and kongs must agree in order too.
    void expectTheDealersTable() {
        const sandbox::Hand& hand = *table->hand();
        EXPECT_EQ(game::sorted(state().getMyHandTiles().tiles), game::sorted(hand.tilesOf(kMe).hand));
        for (int seat = 0; seat < kMaxSeats; ++seat) {
            const SeatTiles& tiles = hand.tilesOf(seat);
            EXPECT_EQ(state().getOutTiles(seat), tiles.outs) << seat;
            EXPECT_EQ(state().getPongTiles(seat), tiles.pongs) << seat;
            EXPECT_EQ(state().getPatternKong(seat), tiles.kongs) << seat;
            EXPECT_EQ(state().getChowTiles(seat).size(), tiles.chows.size()) << seat;
            EXPECT_EQ(state().getHandTilesNum(seat), std::ssize(tiles.hand)) << seat;
        }
        EXPECT_TRUE(table.deck().agreesWithModel());
    }

    // The dealer stands still while it waits for the player's discard.
    bool isMyTurn() { return table->isPlaying() && table->hand()->offerTo(kMe).contains(Token::Discard); }
    // Returns false when the hand ends before the player has a turn with the wall down to
    // wallSize. The turn is asked again after the half second, in which it may have passed.
    bool playToMyTurn(int wallSize) {
        table.playUntil([&] { return !table->isPlaying() || (isMyTurn() && table->hand()->wallSize() <= wallSize); },
                        "the player's turn");
        game.wait(0.5f);
        return isMyTurn();
    }
    void awaitHand() {
        game.waitUntil([this] { return table->isPlaying(); }, "a hand");
    }

    OnlineTable table{game};
};
