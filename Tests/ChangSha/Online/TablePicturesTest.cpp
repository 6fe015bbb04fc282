// The online table's pictures, decoded ahead by the room list.

#include "Engine/Graphics/ImageCache.h"
#include "Tests/ChangSha/Online/OnlineFixture.h"

namespace {

using OnlineTablePictures = OnlineFixture;

// From the room list through two matched hands and their results, nothing is decoded on the game's thread.
TEST_F(OnlineTablePictures, AreAllDecodedAheadByTheRoomList) {
    const auto counts = [] { return engine::ImageCache::getInstance()->counts(); };
    const int aheadInTheHall = counts().decodedAhead;
    game.tap("changsha/button/btn_cs_online.png");
    game.waitUntil([] { return currentScene() == SCENE::Room; }, "the room list");
    game.wait(2);
    const int inTheRoom = counts().decodedOnUse;

    OnlineTable table(game);
    table.sitDown();
    for (int hand = 1; hand <= 2; ++hand) {
        if (hand > 1) game.tap("再来一局");
        game.waitUntil([&] { return table->isPlaying(); }, "a hand");
        table.playToResult();
        game.wait(2);
        EXPECT_EQ(counts().decodedOnUse, inTheRoom) << "hand " << hand << ", last " << counts().lastDecodedOnUse;
    }
    EXPECT_GT(counts().decodedAhead - aheadInTheHall, 100);
}

}  // namespace
