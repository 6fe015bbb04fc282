/*
 * Drives the app from its splash screen into the hall against the sandbox server and judges it
 * from outside: by the scene and pictures on show, the events counted, the requests logged and
 * what is left in storage. Each test has its own Driver, and game.restart() keeps both the stored
 * values and the request log, so a second start can be compared with the first. Two kinds of time
 * are used: game.wait lets the game run on, while engine::Clock::advance jumps ahead as a long
 * absence would. A Counted is set up before the step it watches.
 */
#include <filesystem>

#include "App/Launch/Application.h"
#include "App/Model/OnlineParams.h"
#include "App/Model/Profile.h"
#include "App/Util/Url.h"
#include "Engine/Core/Clock.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/KeyValueStore.h"
#include "LocalStorage/ReaderWriter.h"
#include "Shared/Events/AccountEvents.h"
#include "Tests/Hall/HallFixture.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

constexpr auto kCheckPath = "/onlinevars/check";

struct StartUp : testing::Test {
    // Reads the sandbox's log anew at each call. The log covers the whole test, restarts included,
    // so the sizes expected below are running totals.
    std::vector<sandbox::Request> checks() const { return game.sandbox().web().requests(kCheckPath); }

    Driver game{{.server = Driver::Server::Sandbox}};
};

TEST_F(StartUp, ShowsTheLogoThenTheAdviceAndReachesTheHallNoSoonerThanFourSeconds) {
    Counted preloads(EVT_PRELOAD.name);
    EXPECT_EQ(currentScene(), SCENE::Splash);
    game.wait(1.9f);
    game.expect("logo/logo_icon.png");
    EXPECT_FALSE(game.sees("logo/logo_advice_text.png"));
    EXPECT_EQ(preloads.times, 0);
    game.wait(0.2f);
    game.expect("logo/logo_advice_text.png");
    EXPECT_FALSE(game.sees("logo/logo_icon.png"));
    EXPECT_EQ(preloads.times, 1);
    // 1.9, 0.2 and 1.8 make 3.9 seconds, just short of the four that the splash must last.
    game.wait(1.8f);
    EXPECT_EQ(currentScene(), SCENE::Splash);
    game.waitUntil([] { return currentScene() == SCENE::Hall; }, "the hall", 3);
    EXPECT_EQ(preloads.times, 1);
}

TEST_F(StartUp, LeavingTheSplashEarlyCancelsThePreload) {
    Counted preloads(EVT_PRELOAD.name);
    game.wait(1);
    SceneStage::getInstance()->clearScene();
    // Three seconds in all, well past the two at which the splash would have sent the preload.
    game.wait(2);
    EXPECT_EQ(preloads.times, 0);
    EXPECT_EQ(currentScene(), SCENE::None);
}

TEST_F(StartUp, StoresTheDeviceIdOnceAndSendsTheCachedVersionOfTheVariables) {
    game.enterHall();
    ASSERT_EQ(checks().size(), 1u);
    EXPECT_EQ(checks()[0].query, "gameid=16&channel=tarvo&version=0");
    // Taken from the store itself, so the value is still encoded and has to go through Decode.
    // After the restart the same id is loaded by its plain name.
    const auto stored = engine::KeyValueStore::getInstance()->get("RGV2aWNlSUQ_");
    const auto id = util::ReaderWriter::Decode(stored);
    EXPECT_GE(id.size(), 16u);
    // Must differ from 0, or the second check could not be told from the first, which sends 0 for
    // want of a cached version.
    const auto version = util::ReaderWriter::LoadIntegerFromXML("apponlinevars_version");
    EXPECT_NE(version, 0);

    game.restart();
    game.enterHall();
    EXPECT_EQ(util::ReaderWriter::LoadStringFromXML("DeviceID"), id);
    ASSERT_EQ(checks().size(), 2u);
    EXPECT_EQ(checks()[1].text("version"), std::to_string(version));
}

TEST_F(StartUp, AReturnWithinAQuarterOfAnHourChecksTheLoginButNotTheVariables) {
    game.enterHall();
    Counted loginChecks(EVT_CHECK_LOGIN.name);
    game.application().enterBackground();
    EXPECT_TRUE(engine::Stage::getInstance()->isPaused());
    engine::Clock::advance(890);
    game.application().enterForeground();
    EXPECT_FALSE(engine::Stage::getInstance()->isPaused());
    game.wait(0.5f);
    EXPECT_EQ(checks().size(), 1u);
    EXPECT_EQ(loginChecks.times, 1);

    game.application().enterBackground();
    // The second absence lasts ten seconds, yet it brings a check: 890 and 10 reach the 900
    // counted from the last check, not from the last departure.
    engine::Clock::advance(10);
    game.application().enterForeground();
    game.wait(0.5f);
    EXPECT_EQ(checks().size(), 2u);
    EXPECT_EQ(loginChecks.times, 2);
}

// No frame runs in the background, and the system may end the process there without a word.
TEST_F(StartUp, GoingToTheBackgroundMovesTheSavesIntoTheSettingsFile) {
    game.enterHall();
    // Size of the log beside the settings file. file_size throws if there is no such file, so the
    // log has to be emptied in place rather than deleted.
    const auto logged = [] {
        return std::filesystem::file_size(engine::Files::dataPath(engine::KeyValueStore::kFileName) + "-wal");
    };
    util::ReaderWriter::SaveIntegerToXML("BackgroundTestValue", 1);
    EXPECT_GT(logged(), 0u);
    game.application().enterBackground();
    EXPECT_EQ(logged(), 0u);
    EXPECT_EQ(util::ReaderWriter::LoadIntegerFromXML("BackgroundTestValue"), 1);
}

TEST_F(StartUp, ACheckThatNeverAnswersTimesOutAndIsMadeAgain) {
    game.enterHall();
    game.sandbox().web().script(kCheckPath, {sandbox::Reply::usual().held()});
    // Jumps a full 900 seconds each time, so that only an unanswered check can keep a return from
    // making a new one.
    const auto returnAfterAQuarterOfAnHour = [this] {
        engine::Clock::advance(900);
        game.application().enterForeground();
        game.wait(0.5f);
    };
    returnAfterAQuarterOfAnHour();
    ASSERT_EQ(checks().size(), 2u);
    returnAfterAQuarterOfAnHour();
    // The second check is still held by the script and stands in the way of a third, though it is
    // due by the clock.
    EXPECT_EQ(checks().size(), 2u);
    game.wait(60);
    returnAfterAQuarterOfAnHour();
    EXPECT_EQ(checks().size(), 3u);
}

// A download whose saving was cut short by a stop leaves its draft beside the file; the next start removes it, and
// nothing else.
TEST_F(StartUp, RemovesTheDraftsOfDownloadsWhoseSavingWasCutShort) {
    namespace fs = std::filesystem;
    const std::string picture = util::url::digestFileName("http://a/b.png"),
                      archive = util::url::digestFileName("http://a/g.zip");
    // A draft bears the name of a download followed by a dot and six letters or digits, and lies
    // directly in the cache or package folder.
    const std::vector<std::string> drafts{"cache/" + picture + ".a1B2c3",
                                          "cache/" + util::url::digestFileName("http://a/c.png?v=2") + ".000000",
                                          "package/" + archive + ".Zz9Yy8"};
    // A cached picture, one whose link ends in six letters, a file of no download's name, a draft's name that is
    // a folder, an archive kept after a failed unpacking, and a file inside a game.
    const std::vector<std::string> others{"cache/" + picture,
                                          "cache/" + util::url::digestFileName("http://a/d.abcdef"),
                                          "cache/" + picture + ".a1B2c",
                                          "cache/notes.txt.qwerty",
                                          "cache/" + picture + ".qwerty/x",
                                          "package/" + archive,
                                          "package/dice/src/" + picture + ".qwerty"};
    for (const auto& file : drafts) ASSERT_TRUE(engine::Files::write(engine::Files::dataPath(file), "x"));
    for (const auto& file : others) ASSERT_TRUE(engine::Files::write(engine::Files::dataPath(file), "x"));
    // Written while the game runs and looked at after the restart, because the removal belongs to
    // the start.
    game.restart();
    for (const auto& file : drafts) EXPECT_FALSE(fs::exists(engine::Files::dataPath(file))) << file;
    for (const auto& file : others) EXPECT_TRUE(fs::exists(engine::Files::dataPath(file))) << file;
}

TEST_F(StartUp, ReviewHidesShareAndBetUntilTheVariableLeavesThisVersionOut) {
    game.enterHall();
    // Sets what the server will answer, then starts again to fetch it. The inner braces let go of
    // the sandbox's world before the restart.
    const auto startWith = [this](const std::string& reviewed, int games) {
        {
            auto world = game.sandbox().world();
            world->onlineVariables["in_review_channel"] = reviewed;
            world->me().games = games;
        }
        game.restart();
        game.enterHall();
    };
    // As on a fresh installation.
    util::ReaderWriter::SaveBooleanToXML("in_review_channel", true);
    // The list names this channel and version second, after another channel's. The 68 games would
    // be enough for betting, so it is the review that hides it.
    startWith("other_2.0,tarvo_1.1.0", 68);
    EXPECT_TRUE(app->onlineParams->inReview());
    EXPECT_FALSE(profile::isShareEnabled());
    EXPECT_FALSE(profile::isBetEnabled());

    startWith("other_2.0", 9);
    EXPECT_FALSE(app->onlineParams->inReview());
    // Loaded with true as the fallback, so false can only come from a stored value.
    EXPECT_FALSE(util::ReaderWriter::LoadBooleanFromXML("in_review_channel", true));
    EXPECT_TRUE(profile::isShareEnabled());
    EXPECT_FALSE(profile::isBetEnabled());

    // The version is listed again, but the stored false holds: once out of review, it stays out.
    // Nine games were too few for betting, and ten are enough.
    startWith("tarvo_1.1.0", 10);
    EXPECT_FALSE(app->onlineParams->inReview());
    EXPECT_TRUE(profile::isBetEnabled());
}

}  // namespace
