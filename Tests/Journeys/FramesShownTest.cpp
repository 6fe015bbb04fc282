// Long seeded journeys with every frame checked as a window shows it: the picture that the window is given equals the
// scene drawn whole, and nothing is kept from sight for its pictures for longer than a second.

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <variant>

#include "App/Framework/AppView.h"
#include "App/Framework/SceneStage.h"
#include "ChangSha/Model/CSGameModel.h"
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Withheld.h"
#include "Result/ChangSha/CSResultLayer.h"
#include "Shared/Events/TableEvents.h"
#include "Tests/Support/DifferencePicture.h"
#include "Tests/Support/Heard.h"
#include "Tests/Support/Soak.h"
#include "Tests/Support/Wires.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/FrameCheck.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Drive/OnlineTable.h"
#include "Tools/Drive/TappingPlayer.h"
#include "Tools/Sandbox/Dealer/Dealer.h"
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
    const std::string file = differencePictureOf(frame);
    std::filesystem::remove(file);
    try {
        game.step();
        FAIL() << "a stale square passed";
    } catch (const DriveError& error) {
        EXPECT_THAT(error.what(), HasSubstr(engine::format("frame %d:", frame)));
        EXPECT_THAT(error.what(), HasSubstr("2500 pixels apart: see " + file));
    }
    std::ifstream written(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(written), {}};
    const auto picture = engine::Image::decode(bytes);
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->size(), (engine::Size{1920, 360})) << "the window's, the whole one and the difference";
    std::filesystem::remove(file);
}

// Where a square may go stale: each corner of the window and its middle, a colour channel each, by the two levels that
// the check allows or by one more.
TEST(FrameCheck, FailsOnAStaleSquareAnywhereByOneLevelPastTheTolerance) {
    constexpr int kAllowed = 2;
    struct Stale {
        const char* where;
        engine::Vec2 at;
        int channel;
    };
    constexpr Stale kPlaces[]{{"one corner", {0, 0}, 0},
                              {"the corner beside it", {1180, 0}, 1},
                              {"the corner above it", {0, 620}, 2},
                              {"the corner across", {1180, 620}, 0},
                              {"the middle", {590, 310}, 1}};
    Driver game{{.checkFramesAtScale = kHalf}};
    game.enterEmptyScene();
    const auto shifted = [](int channel, int levels) {
        std::uint8_t parts[]{120, 120, 120};
        parts[channel] += levels;
        return engine::Color{parts[0], parts[1], parts[2], 255};
    };
    for (const Stale& place : kPlaces) {
        SCOPED_TRACE(place.where);
        const auto patch = make<Patch>();
        patch->place({.at = place.at, .anchor = engine::Vec2{0, 0}});
        patch->paint(shifted(place.channel, 0), true);
        AppView::getInstance()->addTo(LAYER::Main, patch);
        game.step();

        patch->paint(shifted(place.channel, kAllowed), false);
        EXPECT_NO_THROW(game.step()) << "as many levels off as allowed";
        patch->paint(shifted(place.channel, kAllowed + 1), false);
        const int frame = game.frameCheck()->frames() + 1;
        try {
            game.step();
            ADD_FAILURE() << "a square a level further off passed";
        } catch (const DriveError& error) {
            EXPECT_THAT(error.what(), HasSubstr(engine::format("frame %d:", frame)));
            EXPECT_THAT(error.what(), HasSubstr("2500 pixels apart"));
        }
        patch->removeFromParent();
        EXPECT_NO_THROW(game.step()) << "the square's place drawn again";
    }
    const std::string ours = differencePictureOf(0);
    for (const auto& file : std::filesystem::directory_iterator(".")) {
        if (file.path().filename().string().starts_with(ours)) std::filesystem::remove(file.path());
    }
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
// and a half at the bottom of the table, where the player's hand lies, cancels the auto play now and then, until the
// clock runs out again; once a result shows, the tap goes to its "再来一局", which leads on to the next hand. (Beside
// the result's offer to share it, "再来一局" stands to the right of the middle.)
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
    constexpr float kMostSecondsAHand = 900;
    for (SeededRounds hand("hands", {.usually = 1, .soakingAtLeast = 1}); hand.next();) {
        for (float seconds = 0; hands < hand.number(); seconds += 1.5f) {
            ASSERT_LT(seconds, kMostSecondsAHand) << hands << " hands played";
            const bool wasInTrusteeship = table->isInTrusteeship(OnlineTable::kMySeat);
            game.sees("再来一局") ? game.tap("再来一局") : game.tap(engine::Vec2{640, 72});
            game.wait(1.5f);
            if (wasInTrusteeship && !table->isInTrusteeship(OnlineTable::kMySeat)) ++cancelled;
        }
    }
    game.wait(3);
    std::printf("%d hands, %d of them draws; auto play cancelled %d times; %d frames, %d drawn again\n", hands, draws,
                cancelled, game.frameCheck()->frames(), game.frameCheck()->framesChanged());
    EXPECT_GT(cancelled, 0);
}

// Where the result's "再来一局" comes, whether the hand was won or not; the player's own hand lies there during a hand.
constexpr engine::Vec2 kPlayAgain{640, 72};
constexpr auto kNoWinnerLogo = "bg/bg_result_nowin_logo_small.png";

// Taps where "再来一局" comes every second and a half until the next hand is dealt, noting whether the result of no
// winner was seen on the way.
bool tapIntoTheNextHand(Driver& game, const OnlineTable& table) {
    bool sawNoWinner = false;
    for (float seconds = 0; !table->isPlaying(); seconds += 1.5f) {
        if (seconds > 60) throw DriveError("no next hand a minute after the result");
        game.tap(kPlayAgain);
        game.wait(1.5f);
        sawNoWinner = sawNoWinner || game.sees(kNoWinnerLogo);
    }
    return sawNoWinner;
}

// The hand of a matched table that the player leaves alone: his clock runs out, the seat's auto play plays on, and the
// wall runs out with nobody winning. The draw's result comes two seconds later, and taps where its "再来一局" comes
// lead on to the next hand's deal.
using FramesShownOnEitherWire = testing::TestWithParam<sandbox::Wire>;

TEST_P(FramesShownOnEitherWire, AtAnOnlineTableADrawnHandPlayedByAutoPlayShowsItsResultAndLeadsOnToTheNextHand) {
    if (kSanitized) GTEST_SKIP() << kCheckedWithoutSanitizers;
    Driver game{{.server = Driver::Server::Sandbox, .checkFramesAtScale = 1, .sandboxWire = GetParam()}};
    game.enterHall();
    // Dealt from this wall, four seats played automatically draw every tile and none of them wins.
    constexpr std::uint32_t kWallOfADraw = 43;
    game.sandbox().dealer().onSeated = [](sandbox::Table& seated) {
        seated.stackWall(CSMJCardUtil::ShuffledWall(kWallOfADraw));
    };
    OnlineTable table(game);
    table.sitDown();
    game.waitUntil([&] { return table->hand() && table->hand()->outcome(); }, "the end of the hand", 900);
    ASSERT_EQ(table->hand()->outcome()->way, CS_WIN_TYPE::NoWinner);
    EXPECT_TRUE(table->isInTrusteeship(OnlineTable::kMySeat));

    EXPECT_TRUE(tapIntoTheNextHand(game, table)) << "the result of no winner never showed";
    EXPECT_TRUE(game.shown<CSResultLayer>().empty());
    game.waitUntil([&] { return !table->hand()->offerTo(OnlineTable::kMySeat).empty() || table->hand()->outcome(); },
                   "the player's first question in the next hand");
    std::printf("%d frames, %d drawn again\n", game.frameCheck()->frames(), game.frameCheck()->framesChanged());
}

// Offline hands played by taps alone, each to its result and on by its "再来一局" into the next: seeded so that the
// first ends with the wall and nobody winning.
TEST(FramesShown, AtAnOfflineTableHandsPlayedByTapsShowTheirResultsADrawAmongThem) {
    if (kSanitized) GTEST_SKIP() << kCheckedWithoutSanitizers;
    Driver game{{.checkFramesAtScale = 1}};
    game.enterHall();
    // The chance that shuffles the first wall into a draw for a player who takes every claim offered.
    constexpr std::uint64_t kChanceOfADraw = 3;
    engine::Random::seed(kChanceOfADraw);
    TappingPlayer player(game);
    player.sitDownOffline();
    std::vector<RESULT_TYPE> results;
    Heard<ProcessStep> steps(NTF_PROCESS);
    for (int hand = 1; hand <= 2; ++hand) {
        player.playToResult();
        results.push_back(model<CSGameModel>().getResultType());
        game.wait(1);
        EXPECT_EQ(game.sees(kNoWinnerLogo), results.back() == RESULT_TYPE::NoWinner) << "hand " << hand;
        steps.all.clear();
        game.tap("再来一局");
    }
    EXPECT_EQ(results.front(), RESULT_TYPE::NoWinner);
    game.waitUntil([&] { return std::ranges::count(steps.all, PROCESS::Discard, &ProcessStep::step) > 0; },
                   "the banker's first turn of the third hand");
    EXPECT_FALSE(player.seesResult());
    std::printf("%d frames, %d drawn again\n", game.frameCheck()->frames(), game.frameCheck()->framesChanged());
}

// The pictures and texts shown on the layers over a table, by layer: the result, pages and dialogs.
std::map<int, int> shownOverTheTable(const Driver& game) {
    std::map<const engine::Node*, int> layers;
    for (const LAYER layer : {LAYER::Results, LAYER::Navigation, LAYER::Pages, LAYER::Dialogs, LAYER::OverDialogs})
        layers[AppView::getInstance()->getLayer(layer)] = static_cast<int>(layer);
    std::map<int, int> shown;
    for (const engine::Node* node : game.shownNodes()) {
        if (node->getCaption().empty()) continue;
        for (const engine::Node* up = node->getParent(); up; up = up->getParent()) {
            if (const auto layer = layers.find(up); layer != layers.end()) ++shown[layer->second];
        }
    }
    return shown;
}

// What a player opens over a matched table while the hand goes on, by taps: each is closed again by the back key, or
// a panel that leaves the back key to the table by a tap beside it.
struct OverTheTable {
    const char* what;
    std::vector<std::variant<const char*, engine::Vec2>> taps;
    std::optional<engine::Vec2> closedByTapAt;
};
const OverTheTable kOpenedOverTheTable[]{
    {"the player's own card", {engine::Vec2{65, 215}}},
    {"the card of the player to the right", {engine::Vec2{1215, 480}}},
    {"the chat", {"button/btn_chat.png"}},
    {"the tasks", {"button/btn_task_game.png"}},
    {"the guess of a hand", {"icon/icon_guess_card.png"}, engine::Vec2{640, 560}},
    {"the bet", {"button/btn_bet_game.png"}},
    {"the settings", {"button/btn_function_arrow.png", "button/btn_function_setting.png"}},
    {"the room's rules", {"button/btn_function_arrow.png", "button/btn_function_times_value.png"}},
    {"the question of leaving", {"button/btn_function_arrow.png", "button/btn_function_exit.png"}},
};

// And between hands, the result put aside for the table.
const OverTheTable kOpenedBetweenHands[]{
    {"the chat", {"button/btn_chat.png"}},
    {"the settings", {"button/btn_function_arrow.png", "button/btn_function_setting.png"}},
};

// Pages and dialogs opened over a matched table in the middle of a hand, played on by the seat's auto play, and
// closed by the back key; then the hand goes on to its result, which is put aside for a few more.
TEST(FramesShown, AtAnOnlineTableDialogsOpenAndCloseOverTheHand) {
    if (kSanitized) GTEST_SKIP() << kCheckedWithoutSanitizers;
    Driver game{{.server = Driver::Server::Sandbox, .checkFramesAtScale = 1}};
    game.enterHall();
    OnlineTable table(game);
    table.sitDown();
    table.playUntil([&] { return table->hand() && table->hand()->wallSize() < 50; }, "the middle of the hand");
    game.tap("button/btn_function_arrow.png");
    game.tap("button/btn_func_trusteeship.png");
    game.waitUntil([&] { return table->isInTrusteeship(OnlineTable::kMySeat); }, "auto play");

    const auto open = [&](const OverTheTable& page) {
        const auto before = shownOverTheTable(game);
        for (const auto& tap : page.taps) {
            std::holds_alternative<const char*>(tap) ? game.tap(std::get<const char*>(tap))
                                                     : game.tap(std::get<engine::Vec2>(tap));
            game.wait(0.5f);
        }
        game.waitUntil([&] { return shownOverTheTable(game) != before; }, std::string(page.what) + " to open", 10);
        game.wait(1);
        page.closedByTapAt ? game.tap(*page.closedByTapAt) : game.back();
        game.waitUntil([&] { return shownOverTheTable(game) == before; }, std::string(page.what) + " to close", 10);
        game.wait(0.5f);
    };
    for (const OverTheTable& page : kOpenedOverTheTable) {
        ASSERT_TRUE(table->isPlaying()) << "the hand ended before " << page.what;
        open(page);
    }
    game.waitUntil([&] { return !game.shown<CSResultLayer>().empty(); }, "the result", 600);
    game.wait(2);
    table.closeResult();
    game.wait(1);
    for (const OverTheTable& page : kOpenedBetweenHands) open(page);
    std::printf("%d frames, %d drawn again\n", game.frameCheck()->frames(), game.frameCheck()->framesChanged());
}

// Each screen and dialog of the gallery, opened over its scene and left by the back key.
void openAndClose(const GalleryPage& page, float scale) {
    const auto game = openPage(page, {1280, 720}, scale);
    game->back();
    game->wait(1.5f);
    EXPECT_GT(game->frameCheck()->framesChanged(), 0);
}

using GalleryPages = testing::TestWithParam<GalleryPage>;

TEST_P(GalleryPages, OpenAndCloseAsTheyAreDrawn) {
    if (kSanitized) GTEST_SKIP() << kCheckedWithoutSanitizers;
    openAndClose(GetParam(), 1);
}

// The same at half the size, where pictures are drawn shrunk and many of their edges fall within a pixel.
using GalleryPagesAtHalfSize = testing::TestWithParam<GalleryPage>;

TEST_P(GalleryPagesAtHalfSize, OpenAndCloseAsTheyAreDrawn) {
    if (kSanitized) GTEST_SKIP() << kCheckedWithoutSanitizers;
    openAndClose(GetParam(), kHalf);
}

std::string nameOf(const testing::TestParamInfo<GalleryPage>& page) {
    std::string name = page.param.name;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Page, GalleryPages, testing::ValuesIn(galleryPages()), nameOf);
INSTANTIATE_TEST_SUITE_P(Wire, FramesShownOnEitherWire, testing::ValuesIn(kWires), nameOfWire);
INSTANTIATE_TEST_SUITE_P(Page, GalleryPagesAtHalfSize, testing::ValuesIn(galleryPages()), nameOf);

}  // namespace
