#include <gmock/gmock.h>

#include "Engine/Core/Format.h"
#include "Shared/Records/TableRecords.h"
#include "Tools/Drive/Driver.h"
#include "UI/Tiles/TileCard.h"

namespace {

// What a player sees of a tile: each picture, where it stands and how it is turned.
std::vector<std::string> lookOf(const TileCard& card) {
    std::vector<std::string> look{engine::format("%.1fx%.1f", card.getWidth(), card.getHeight())};
    for (const auto& child : card.getChildren()) {
        look.push_back(engine::format("%s at %.1f,%.1f turned %.0f scaled %.2f%s", child->getCaption(),
                                      child->getPosition().x, child->getPosition().y, child->getRotation(),
                                      child->getScale(), child->isVisible() ? "" : " hidden"));
    }
    return look;
}

struct TileCardTest : testing::Test {
    void SetUp() override { game.enterEmptyScene(); }
    Driver game;
};

// A tile turned over and over on its side of the table looks at each step as a tile made with that look at once, and
// a tile made lying or played looks as one made standing and turned so.
TEST_F(TileCardTest, LooksTheSameHoweverOftenItIsTurned) {
    using Turn = void (TileCard::*)(int);
    const std::vector<Turn> turns = {&TileCard::updateTileLieHand,   &TileCard::updateTileLiePlayed,
                                     &TileCard::updateTileLieCur,    &TileCard::updateTileLiePlayed,
                                     &TileCard::updateTileLiePlayed, &TileCard::updateTileLiePlayedGolden,
                                     &TileCard::updateTileLieHand};
    for (const int dir : {SEAT::Self, SEAT::Right, SEAT::Opposite, SEAT::Left}) {
        const auto turned = TileCard::create(0x23);
        for (std::size_t step = 0; step < turns.size(); ++step) {
            (*turned.*turns[step])(dir);
            const auto fresh = TileCard::create(0x23);
            (*fresh.*turns[step])(dir);
            EXPECT_EQ(lookOf(*turned), lookOf(*fresh)) << "side " << dir << ", turn " << step;
        }
    }
    for (const int dir : {SEAT::Self, SEAT::Right, SEAT::Opposite, SEAT::Left}) {
        for (const bool faceDown : {false, true}) {
            const auto turned = TileCard::create(0x23);
            faceDown ? turned->updateLieHandBack(dir) : turned->updateTileLieHand(dir);
            const auto lying = lyingTile(0x23, dir, faceDown);
            EXPECT_EQ(lookOf(*lying), lookOf(*turned)) << "side " << dir << (faceDown ? ", face down" : "");
            EXPECT_EQ(lying->isFaceUp(), !faceDown);
        }
        const auto discarded = TileCard::create(0x23);
        discarded->updateTileLiePlayed(dir);
        EXPECT_EQ(lookOf(*playedTile(0x23, dir)), lookOf(*discarded)) << "side " << dir << ", played";
    }
    EXPECT_EQ(lyingTile(0x0a, SEAT::Self), nullptr);
    EXPECT_EQ(playedTile(0x0a, SEAT::Self), nullptr);
    const auto side = lyingTile(0x23, SEAT::Left);
    EXPECT_THAT(lookOf(*side), testing::Contains(testing::StartsWith("tiletxt/tile_h_23.png at")));
}

// A tile keeps the look that it is asked for again; after its back, a cover or a change of its id it takes the look
// afresh. The size and the background come first in its look.
TEST_F(TileCardTest, TakesALookAfreshAfterItsBackACoverOrAnotherId) {
    const auto lookingAs = [](int tile, void (TileCard::*turn)(int)) {
        const auto fresh = TileCard::create(tile);
        (*fresh.*turn)(SEAT::Left);
        return lookOf(*fresh);
    };
    const auto sizeAndBackground = [](std::vector<std::string> look) {
        look.resize(2);
        return look;
    };
    const auto covered = TileCard::create(0x23);
    covered->updateTileLiePlayed(SEAT::Left);
    covered->setTilesCoverTexture();
    covered->updateTileLiePlayed(SEAT::Left);
    EXPECT_EQ(sizeAndBackground(lookOf(*covered)), sizeAndBackground(lookingAs(0x23, &TileCard::updateTileLiePlayed)));

    const auto turnedDown = TileCard::create(0x23);
    turnedDown->updateTileLieHand(SEAT::Left);
    turnedDown->updateLieHandBack(SEAT::Left);
    turnedDown->updateTileLieHand(SEAT::Left);
    EXPECT_EQ(sizeAndBackground(lookOf(*turnedDown)), sizeAndBackground(lookingAs(0x23, &TileCard::updateTileLieHand)));

    const auto renamed = TileCard::create(0x23);
    renamed->updateTileTexture(SEAT::Left, true);
    renamed->update(0x05, SEAT::Left, true);
    const auto fresh = TileCard::create(0x05);
    fresh->updateTileTexture(SEAT::Left, true);
    EXPECT_EQ(lookOf(*renamed), lookOf(*fresh));
}

// The arrow and the gray mask belong to the standing tile of the own hand, wherever the tile lies when they show.
TEST_F(TileCardTest, ShowsItsArrowAndMaskOnTheStandingTile) {
    const auto standing = TileCard::create(0x05);
    const Size size = standing->getSize();
    const auto card = TileCard::create(0x05);
    card->updateTileLiePlayed(SEAT::Left);
    EXPECT_FALSE(card->getUpArrowVisible());
    card->setUpArrowVisible(true);
    card->setMissingSuit(false);
    EXPECT_TRUE(card->getUpArrowVisible());

    const auto look = lookOf(*card);
    EXPECT_THAT(look, testing::Contains(engine::format("button/btn_up_arrow.png at %.1f,%.1f turned 0 scaled 1.00",
                                                       size.width / 2, size.height + 5)));
    EXPECT_THAT(look, testing::Contains(engine::format("bg/bg_gray_scale9.png at %.1f,%.1f turned 0 scaled 1.00",
                                                       size.width / 2, size.height / 2)));
    card->setUpArrowVisible(false);
    EXPECT_FALSE(card->getUpArrowVisible());
}

}  // namespace
