/*
 * Plays hands on the sandbox dealer's tables without a network link and checks the tile count, the
 * points, the guesses and the turn clock. A test seats a player through the sandbox, starts a hand
 * and moves time on only by advancing the game server, so thousands of simulated seconds pass
 * without real waiting. The tables take their stakes and times from the first room of the
 * sandbox's room reply, and the expected values are computed from that same entry.
 */
#include "Tools/Sandbox/Dealer/Dealer.h"

#include <gtest/gtest.h>

#include "ChangSha/Rules/CSMJCardUtil.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

// Needs a finished hand, since the outcome is dereferenced unchecked. A KongYaoDraw win with two
// birds adds 2 + 2 to the tiles on the table; a HaiDiDraw win adds just 1, whatever its birds.
int tilesAtTable(const sandbox::Hand& hand) {
    const auto& outcome = *hand.outcome();
    int count = hand.wallSize();
    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        const SeatTiles& own = hand.tilesOf(seat);
        count += own.hand.size() + own.outs.size() + 3 * (own.pongs.size() + own.chows.size()) + 4 * own.kongs.size();
    }
    using enum CS_WIN_TYPE;
    // In these two ways the bird and the winning tile are one tile, so adding both would count it
    // twice.
    const bool birdIsWinningTile = outcome.way == HaiDiDraw || outcome.way == HaiDiDiscard;
    const int winningTiles = outcome.way == NoWinner || outcome.way == Heavenly ? 0
                             : outcome.way == KongYaoDraw                       ? 2
                                                                                : 1;
    return count + winningTiles + (birdIsWinningTile ? 0 : outcome.birds.size());
}

TEST(Dealer, EveryHandOfAnAbsentPlayerEndsWithAllTilesAndNoPointsLost) {
    sandbox::Sandbox servers;
    const UserId player = servers.world()->addPlayer().id;
    auto& table = servers.dealer().seat(player, {.room = sandbox::replyFile("rooms")["roominfo"].items().front()});

    std::set<CS_WIN_TYPE> ways;
    for (int hand = 0; hand < 1500; ++hand) {
        table.startHand();
        servers.game().advance(1000);
        // Stops the test before the outcome of an unfinished hand is read.
        ASSERT_FALSE(table.isPlaying()) << "hand " << hand;
        const auto& outcome = *table.hand()->outcome();
        ASSERT_EQ(tilesAtTable(*table.hand()), 108) << "hand " << hand;
        ASSERT_EQ(outcome.pointsOf(0) + outcome.pointsOf(1) + outcome.pointsOf(2) + outcome.pointsOf(3), 0);
        ways.insert(outcome.way);
    }
    using enum CS_WIN_TYPE;
    // Heavenly and the two HaiDi ways are counted by tilesAtTable but not demanded of these 1500
    // hands.
    for (const auto way : {SelfDrawn, Discard, KongYaoDraw, KongYaoDiscard, RobbedKong, NoWinner}) {
        EXPECT_TRUE(ways.contains(way)) << static_cast<int>(way);
    }
}

TEST(Dealer, AGuessIsPaidForOnceAndWinsByTheStartingHand) {
    sandbox::Sandbox servers;
    sandbox::Player& player = servers.world()->addPlayer();
    player.give(sandbox::prop::kBeanTicket, 15);
    const sandbox::Json room = sandbox::replyFile("rooms")["roominfo"].items().front();
    auto& table = servers.dealer().seat(player.id, {.room = room});
    const auto beans = player.money;
    // Read after the gift of 15, so the later check sees only what the guess took.
    const auto tickets = player.count(sandbox::prop::kBeanTicket);

    REQGuessCards oneTriplet;
    oneTriplet.set_type(4);
    oneTriplet.set_num(10);
    EXPECT_EQ(table.guesses().place(oneTriplet), 0);
    EXPECT_EQ(table.guesses().place(oneTriplet), 4);
    EXPECT_EQ(player.count(sandbox::prop::kBeanTicket), tickets - 10);

    auto wall = CSMJCardUtil::ShuffledWall(1);
    // Sorting puts equal tiles side by side, which makes the starting hand rich in triplets for
    // the guess to win on.
    std::ranges::sort(wall);
    table.stackWall(wall);
    table.startHand();
    EXPECT_EQ(player.money, beans - room["cost"].number() + 50) << "the fee goes as the hand starts";
}

// A deal that the player's screen is slow to show must not eat his first turn: his clock runs from the end of the
// deal that he sees, and without it the room's deal time is added to his.
TEST(Dealer, TheFirstTurnHasItsFullTimeAfterTheDealThatThePlayerSees) {
    constexpr double kLongestDeal = 12;
    sandbox::Sandbox servers;
    const sandbox::Json room = sandbox::replyFile("rooms")["roominfo"].items().front();
    const double turn = room["play_time"].number();
    const double deal = room["deal_time"].number();
    const UserId player = servers.world()->addPlayer().id;
    const auto seat = [&](bool seesTheDeal) -> sandbox::Table& {
        // Seat 0 is both the player and the banker, so the first discard is his.
        auto& table = servers.dealer().seat(player, {.room = room, .playerSeat = 0, .firstBanker = 0});
        table.startHand();
        servers.game().advance(kLongestDeal + 0.1);
        EXPECT_TRUE(table.hand()->offerTo(0).contains(sandbox::Token::Discard));
        servers.game().advance(turn + 0.5);
        EXPECT_FALSE(table.isInTrusteeship(0)) << "the clock ran while the deal was shown";
        if (seesTheDeal) table.hand()->onDealShown();
        return table;
    };

    sandbox::Table& shown = seat(true);
    // The two steps bracket the deadline: still his turn at turn + 0.5 after the deal was shown,
    // taken over by turn + 1.5.
    servers.game().advance(turn + 0.5);
    EXPECT_FALSE(shown.isInTrusteeship(0));
    servers.game().advance(1);
    EXPECT_TRUE(shown.isInTrusteeship(0));

    sandbox::Table& neverShown = seat(false);
    // The lambda already used turn + 0.5, so this reaches turn + deal + 0.5, and the next step
    // passes the limit.
    servers.game().advance(deal);
    EXPECT_FALSE(neverShown.isInTrusteeship(0));
    servers.game().advance(1);
    EXPECT_TRUE(neverShown.isInTrusteeship(0));
}

}  // namespace
