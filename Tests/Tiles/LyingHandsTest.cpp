#include "Game/Model/CurrentGameModel.h"
#include "Game/View/Hand/TouchTile.h"
#include "Game/View/SeatTiles/TileHandIn.h"
#include "Tests/Tiles/TileTable.h"

namespace {

// The pixels that the player sees.
engine::Image::Pixels screen(const Driver& game) {
    return game.picture()->pixels;
}

// A ready seat's backs are laid down where they stand; as it discards they are laid out afresh, lying from the start,
// and must look as the laid-down ones.
TEST(LyingHands, BacksLaidAfreshLookAsTheLaidDownOnes) {
    TileTable table(PLAY_TYPE::RoreDi);
    table.stage.showHands();
    for (const int seat : {SEAT::Right, SEAT::Opposite, SEAT::Left}) {
        auto& hand = static_cast<TileHandIn&>(table.handOf(seat));
        hand.refresh(10);
        const auto standing = screen(table.game);
        hand.updateHandTilesLieBack();
        const auto laidDown = screen(table.game);
        const Vec2 grab = currentGameModel().getRoleGrabPos(hand.getDirection());
        ASSERT_FALSE(laidDown == standing) << "seat " << seat;

        hand.refresh(10);
        EXPECT_TRUE(screen(table.game) == laidDown) << "seat " << seat;
        const Vec2 grabAfresh = currentGameModel().getRoleGrabPos(hand.getDirection());
        EXPECT_THAT(grabAfresh, IsAt(grab.x, grab.y)) << "seat " << seat;
    }
}

// The own hand lies down as a hand ends: its tiles are made lying, look as a standing tile laid down, and still take
// the touches that they are allowed.
TEST(LyingHands, OwnTilesMadeLyingLookAsLaidDownAndTakeTouches) {
    Driver game;
    game.enterEmptyScene();
    for (const int tile : {0x00, 0x23, 0x31}) {
        const auto laidDown = TouchTile::create(tile);
        laidDown->updateTileLieHand(SEAT::Self);
        const auto lying = TouchTile::createLying(tile, SEAT::Self);
        ASSERT_NE(lying, nullptr);
        EXPECT_EQ(lying->getSize(), laidDown->getSize());
        ASSERT_EQ(lying->getChildren().size(), laidDown->getChildren().size());
        for (std::size_t i = 0; i < lying->getChildren().size(); ++i) {
            const Node& made = *lying->getChildren()[i];
            const Node& laid = *laidDown->getChildren()[i];
            EXPECT_EQ(made.getCaption(), laid.getCaption()) << "tile " << tile;
            EXPECT_THAT(made.getPosition(), IsAt(laid.getPosition().x, laid.getPosition().y)) << "tile " << tile;
            EXPECT_FLOAT_EQ(made.getScale(), laid.getScale()) << "tile " << tile;
        }
        EXPECT_TRUE(lying->isTouchEnabled());
    }
    EXPECT_EQ(TouchTile::createLying(0x0a, SEAT::Self), nullptr);
}

}  // namespace
