// The game's own window on an X display, whose pixels are read back after the frames of seeded journeys and compared
// with the scene drawn whole, while what a window manager and other programs do to a window reaches it between frames.

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

#include "App/Framework/AppView.h"
#include "Tests/Support/DifferencePicture.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/OnlineTable.h"
#include "Tools/Drive/WindowCheck.h"
#include "Tools/Sandbox/Sandbox.h"

using testing::HasSubstr;

namespace {

// The sandbox's seed whose first hand at the table, played by the seat's auto play with the taps below, ends in a draw.
constexpr unsigned kSeedOfADraw = 11;

// A square whose colour may change without telling the scene, so that the window goes on showing the old one.
class Patch : public engine::Node {
public:
    Patch() : Node({100, 100}) {}
    void paint(engine::Color colour) { m_colour = colour; }
    void draw(engine::Canvas& canvas, const engine::Paint& paint) const override {
        const engine::Vec2 corners[]{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        canvas.fillPolygon(corners, {paint.transform, m_colour, paint.isGray});
    }

private:
    engine::Color m_colour{255, 0, 0, 255};
};

TEST(WindowShown, FailsOnAStaleWindowNamingTheFrameAndLeavingAPictureOfTheDifference) {
    if (!WindowCheck::hasDisplay()) GTEST_SKIP() << "no X display";
    Driver game{{.checkWindowEvery = 1, .changeWindowEvery = 0}};
    game.enterEmptyScene();
    const auto patch = make<Patch>();
    patch->place({.at = {300, 300}});
    AppView::getInstance()->addTo(LAYER::Main, patch);
    game.wait(0.5f);
    EXPECT_EQ(game.windowCheck()->framesCompared(), game.windowCheck()->frames());

    patch->paint({0, 255, 0, 255});
    const int frame = game.windowCheck()->frames() + 1;
    const std::string file = differencePictureOf(frame);
    std::filesystem::remove(file);
    try {
        game.step();
        FAIL() << "a stale square passed";
    } catch (const DriveError& error) {
        EXPECT_THAT(error.what(), HasSubstr(engine::format("frame %d:", frame)));
        EXPECT_THAT(error.what(), HasSubstr("10000 pixels apart"));
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}

// The journey: a matched table whose player lets the clock run out, so that the seat's auto play plays the
// hand out to a draw, with a tap every second and a half where the player's hand lies and the result's "再来一局"
// comes, which now and then cancels the auto play until the clock runs out again, and on into the next hand. Every
// few frames the window is covered, exposed, moved, resized, minimised and restored, or loses its focus; and other
// windows cover it at any moment, between frames or in the middle of one.
TEST(WindowShown, AtAnOnlineTablePlayedByAutoPlayToADrawAndIntoTheNextHand) {
#ifdef ZOZI_SANITIZED
    GTEST_SKIP() << "the window is checked in the build without the sanitizers, where drawing frames whole costs less";
#endif
    if (!WindowCheck::hasDisplay()) GTEST_SKIP() << "no X display";
    Driver game{{.server = Driver::Server::Sandbox,
                 .checkWindowEvery = 3,
                 .coverWindowMeanwhileEvery = 300,
                 .sandboxSeed = kSeedOfADraw}};
    game.enterHall();
    OnlineTable table(game);
    int hands = 0, draws = 0, cancelled = 0;
    table.sitDown();
    table->onHandEnded = [&](const sandbox::Outcome& outcome) {
        ++hands;
        if (outcome.way == CS_WIN_TYPE::NoWinner) ++draws;
    };
    constexpr float kMostSeconds = 900;
    for (float seconds = 0; hands < 1 || !table->isPlaying(); seconds += 1.5f) {
        ASSERT_LT(seconds, kMostSeconds) << hands << " hands played";
        const bool wasInTrusteeship = table->isInTrusteeship(OnlineTable::kMySeat);
        game.tap(engine::Vec2{640, 72});
        game.wait(1.5f);
        if (wasInTrusteeship && !table->isInTrusteeship(OnlineTable::kMySeat)) ++cancelled;
    }
    game.wait(3);
    const WindowCheck& check = *game.windowCheck();
    std::printf(
        "%d hands, %d of them draws; auto play cancelled %d times; %d frames, %d compared (%d shown late); "
        "the window changed %d times between frames and %d meanwhile\n",
        hands, draws, cancelled, check.frames(), check.framesCompared(), check.framesShownLate(), check.changes(),
        check.changesMeanwhile());
    EXPECT_EQ(draws, 1);
    EXPECT_GT(cancelled, 0);
    EXPECT_GT(check.changes(), 10);
    EXPECT_GT(check.changesMeanwhile(), 10);
}

}  // namespace
