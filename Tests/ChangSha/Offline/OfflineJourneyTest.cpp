/*
 * Drives the whole app as a player would, by taps and the back key, from the hall into offline
 * hands. Driver runs the app and reads what is on the screen, TappingPlayer makes the moves
 * through it, and the tests check the screen against the models, the picture cache and the events.
 */
#include <gmock/gmock.h>

#include "ChangSha/Model/CSGameModel.h"
#include "Engine/Graphics/ImageCache.h"
#include "Game/View/Hand/DeckBase.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Shared/Events/TableEvents.h"
#include "Tests/Support/Soak.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/TappingPlayer.h"

namespace {

class OfflineJourney : public testing::Test {
protected:
    OfflineJourney() {
        game.enterHall();
        player.sitDownOffline();
    }

    std::vector<int> handOnScreen() const {
        std::vector<int> tiles;
        for (const auto* tile : game.shown<TouchTile>()) tiles.push_back(tile->getTileId());
        return tiles;
    }

    // Declared first, since the player is built on a reference to it.
    Driver game;
    TappingPlayer player{game};
};

TEST_F(OfflineJourney, HandsPlayedByTapsShowTheRealTilesAndAreCounted) {
    int hands = 0;
    for (SeededRounds round("hands", {.usually = 4, .soakingAtLeast = 24, .soakingCheckedAtLeast = 6}); round.next();) {
        // The number of the last round serves as the count of hands at the end, so rounds must be
        // numbered from 1 without gaps.
        const int hand = hands = round.number();
        for (int moves = 0; !player.seesResult(); ++moves) {
            ASSERT_LT(moves, 600) << "hand " << hand << " has stalled";
            if (const auto decks = game.shown<DeckBase>(); !decks.empty() && decks.front()->getCanPlay()) {
                // The screen gets a second to catch up with the model. Its order may differ, so
                // only the contents are compared.
                game.wait(1);
                ASSERT_THAT(handOnScreen(),
                            testing::UnorderedElementsAreArray(model<CSGameModel>().getMyHandTiles().tiles))
                    << "hand " << hand;
            }
            player.move();
        }
        game.tap("再来一局");
        game.wait(1);
    }
    // After a restart the count has to come from storage.
    game.restart();
    EXPECT_EQ(model<LocalStorageModel>().getRecordOfflineGameCount(), hands);
}

// The room and the table have their pictures decoded ahead, by the hall and by the room: from the hall's button
// through two hands and their results, nothing is decoded on the game's thread.
TEST(OfflineTablePictures, AreAllDecodedAheadOfTheScreensThatShowThem) {
    Driver game;
    game.enterHall();
    const auto counts = [] { return engine::ImageCache::getInstance()->counts(); };
    // Pictures decoded on use before the room is entered are not held against it.
    const int inTheHall = counts().decodedOnUse;
    TappingPlayer player(game);
    player.sitDownOffline();
    for (int hand = 1; hand <= 2; ++hand) {
        player.playToResult();
        game.wait(2);
        EXPECT_EQ(counts().decodedOnUse, inTheHall) << "hand " << hand << ", last " << counts().lastDecodedOnUse;
        game.tap("再来一局");
    }
    EXPECT_GT(counts().decodedAhead, 100);
}

TEST_F(OfflineJourney, TheBackKeyAsksBeforeLeavingAndLeavingStopsTheRobots) {
    constexpr auto kQuestion = "退出后游戏将重新开始，是否退出？";
    player.playUntilWallHas(50);
    game.back();
    game.expect(kQuestion);
    game.back();
    game.expectGone(kQuestion);
    player.playUntilWallHas(45);
    game.back();
    game.expect(kQuestion);
    game.tap("确认");
    game.expect("changsha/button/btn_offline_changsha.png");

    // Added only after the table was left, so a draw or discard heard in the next 30 seconds means
    // that the robots play on.
    EventWrapper listener;
    listener.addEventListener(NTF_TILE_GRAB, [] { ADD_FAILURE() << "a robot draws"; });
    listener.addEventListener(NTF_TILE_PLAY, [] { ADD_FAILURE() << "a robot discards"; });
    game.wait(30);
}

}  // namespace
