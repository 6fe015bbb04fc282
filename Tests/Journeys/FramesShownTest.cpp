// Long seeded journeys with every frame checked as a window shows it: the picture that the window is given equals the
// scene drawn whole, and nothing is kept from sight for its pictures for longer than a second.

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "App/Framework/AppView.h"
#include "App/Framework/SceneStage.h"
#include "Engine/Scene/Withheld.h"
#include "Result/ChangSha/CSResultLayer.h"
#include "Tests/Support/Soak.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/FrameCheck.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Drive/OnlineTable.h"
#include "Tools/Drive/TappingPlayer.h"
#include "Tools/Sandbox/Sandbox.h"

using testing::HasSubstr;

namespace {

#ifdef ZOZI_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
constexpr auto kCheckedWithoutSanitizers = "the frames are checked in the build without the sanitizers";

// Checked at half the size, which draws a quarter of the pixels; a window of that size shows it so.
constexpr float kHalf = 0.5f;

// A square whose colour may change without telling the scene, as a node that forgets to invalidate itself would.
class Patch : public engine::Node {
public:
    Patch() : Node({100, 100}) {}
    void paint(engine::Color colour, bool tells) {
        m_colour = colour;
        if (tells) invalidate();
    }
    void draw(engine::Canvas& canvas, const engine::Paint& paint) const override {
        const engine::Vec2 corners[]{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        canvas.fillPolygon(corners, {paint.transform, m_colour, paint.isGray});
    }

private:
    engine::Color m_colour{255, 0, 0, 255};
};

TEST(FrameCheck, FailsOnAStalePictureNamingTheFrameAndLeavingAPictureOfTheDifference) {
    Driver game{{.checkFramesAtScale = kHalf}};
    game.enterEmptyScene();
    const auto patch = make<Patch>();
    patch->place({.at = {300, 300}});
    AppView::getInstance()->addTo(LAYER::Main, patch);
    game.wait(0.5f);
    patch->paint({0, 0, 255, 255}, true);
    game.step();

    patch->paint({0, 255, 0, 255}, false);
    const int frame = game.frameCheck()->frames() + 1;
    const std::string file = engine::format("frame-%d-difference.png", frame);
    std::filesystem::remove(file);
    try {
        game.step();
        FAIL() << "a stale square passed";
    } catch (const DriveError& error) {
        EXPECT_THAT(error.what(), HasSubstr(engine::format("frame %d:", frame)));
        EXPECT_THAT(error.what(), HasSubstr("2500 pixels apart"));
    }
    std::ifstream written(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(written), {}};
    const auto picture = engine::Image::decode(bytes);
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->size(), (engine::Size{1920, 360})) << "the window's, the whole one and the difference";
    std::filesystem::remove(file);
}

TEST(FrameCheck, FailsOnWhatIsKeptFromSightForMoreThanASecond) {
    Driver game{{.checkFramesAtScale = kHalf}};
    game.enterEmptyScene();
    {
        const engine::Withheld forAMoment("a screen that waits");
        game.wait(0.9f);
    }
    const engine::Withheld tooLong("a screen that waits too long");
    try {
        game.wait(1.1f);
        FAIL() << "kept from sight for 1.1 s";
    } catch (const DriveError& error) {
        EXPECT_THAT(error.what(), HasSubstr("a screen that waits too long for 1.0"));
    }
}

// The hands of a matched table, played by the seat's auto play once the player's clock has run out. A tap every second
// and a half at the bottom of the table, where the player's hand lies and the result's "再来一局" comes, cancels the
// auto play now and then, until the clock runs out again, and leads on to the next hand once a result shows.
TEST(FramesShown, AtAnOnlineTablePlayedByAutoPlayWithTapsAsTheResultsCome) {
    if (kSanitized) GTEST_SKIP() << kCheckedWithoutSanitizers;
    Driver game{{.server = Driver::Server::Sandbox, .checkFramesAtScale = 1}};
    game.enterHall();
    OnlineTable table(game);
    int hands = 0, draws = 0, cancelled = 0;
    table.sitDown();
    table->onHandEnded = [&](const sandbox::Outcome& outcome) {
        ++hands;
        if (outcome.way == CS_WIN_TYPE::NoWinner) ++draws;
    };
    const int wanted = rounds(1, 20);
    constexpr float kMostSecondsAHand = 900;
    for (float seconds = 0; hands < wanted; seconds += 1.5f) {
        ASSERT_LT(seconds, kMostSecondsAHand * wanted) << hands << " hands played";
        const bool wasInTrusteeship = table->isInTrusteeship(OnlineTable::kMySeat);
        game.tap(engine::Vec2{640, 72});
        game.wait(1.5f);
        if (wasInTrusteeship && !table->isInTrusteeship(OnlineTable::kMySeat)) ++cancelled;
    }
    game.wait(3);
    std::printf("%d hands, %d of them draws; auto play cancelled %d times; %d frames, %d drawn again\n", hands, draws,
                cancelled, game.frameCheck()->frames(), game.frameCheck()->framesChanged());
    EXPECT_GT(cancelled, 0);
}

using GalleryPages = testing::TestWithParam<GalleryPage>;

// Each screen and dialog of the gallery, opened over its scene and left by the back key.
TEST_P(GalleryPages, OpenAndCloseAsTheyAreDrawn) {
    if (kSanitized) GTEST_SKIP() << kCheckedWithoutSanitizers;
    const auto game = openPage(GetParam(), {1280, 720}, 1);
    game->back();
    game->wait(1.5f);
    EXPECT_GT(game->frameCheck()->framesChanged(), 0);
}

std::string nameOf(const testing::TestParamInfo<GalleryPage>& page) {
    std::string name = page.param.name;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Page, GalleryPages, testing::ValuesIn(galleryPages()), nameOf);

}  // namespace
