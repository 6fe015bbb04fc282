/*
 * Tests what the game asks of its host, with the fixture itself installed as a headless desktop
 * host. Calls go in through PlatformFunction, CSysUtil and the widgets, and come back as recorded
 * calls, events or files in the data folder. Much of the work ends outside the frame, in workers
 * or child processes, so the tests step frames by hand until the answer arrives. The crash test
 * runs in child processes, which it expects to die or exit.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "App/Framework/EventWrapper.h"
#include "App/Util/CSysUtil.h"
#include "App/Util/PlatformFunction.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Tests/Support/HeldWorkers.h"
#include "Tools/RealTime.h"
#include "UI/Widgets/SaveImage.h"
#include "UI/Widgets/StatusWidgets.h"

using engine::Color;
using engine::Size;
using testing::ElementsAre;

namespace {

class HostTest : public testing::Test, public DesktopHost {
protected:
    // Being both the test and the host lets a test set battery or mobileId and have the game read
    // it through app->host.
    HostTest() : DesktopHost(Mode::Headless) { app->host = this; }
    ~HostTest() override { app->host = nullptr; }

    std::string getMobileID() override { return mobileId; }
    float getBatteryLevel() override { return battery; }
    // Written to stderr because that is the stream EXPECT_EXIT compares for the crash test.
    void onNativeCrash() override { std::fputs("host told\n", stderr); }

    std::string mobileId;
    float battery = 0;
};

TEST_F(HostTest, EachShareReportsOnceEvenWhenStartedByTheListener) {
    static constexpr Event<bool> kShared{"shared"};
    std::vector<bool> results;
    EventWrapper listener;
    listener.addEventListener(kShared, [&](bool success) {
        results.push_back(success);
        // Starts a second report from inside the first. The picture does not exist, so it reports
        // false, and the condition keeps that false from starting a third: the results are true,
        // then false.
        if (success) PlatformFunction::onSaveImage("no such picture", kShared);
    });
    PlatformFunction::sharePage(SocialPlatform::QQ_ZONE, SocialPageCategory::Common, "a", "b", "http://c", kShared);
    engine::stepFor(0.1f);
    PlatformFunction::onFinish(true);
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(HostTest, OnlyWebLinksAreOpened) {
    PlatformFunction::openURL("file:///etc/passwd");
    PlatformFunction::openURL("https://example.com");
    // The list is compared whole, so the file link must not have reached the host in any form.
    EXPECT_THAT(calls(), ElementsAre("openURL https://example.com"));
}

bool shows(const engine::Node& node, const std::string& caption) {
    if (node.isVisible() && node.getCaption() == caption) return true;
    return std::ranges::any_of(node.getChildren(), [&](const auto& child) { return shows(*child, caption); });
}

// Steps frames until the condition holds, for ten seconds of the wall clock at most, or as long as this machine takes
// for what an idle one does in that time.
bool frameUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + scaledToTheMachine(std::chrono::seconds(10));
    // The condition comes first, so one that already holds costs no frame. It is asked many times
    // and must bear that.
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine::stepFrame();
    }
    // Asked once more, because the last frame may have met it just as the time ran out.
    return condition();
}

std::string script(const std::string& name, const std::string& body) {
    const std::string path = engine::Files::dataPath("openers/" + name);
    EXPECT_TRUE(engine::Files::write(path, "#!/bin/sh\n" + body + "\n"));
    // A newly written file is not executable, and the opener has to start it as a program.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// The opener is heard out of the frame: one that is missing or gives up at once, as it does where no browser is
// installed, has opened nothing; one that hands the link on, or is still busy with it after a while, has.
TEST_F(HostTest, TheBrowserOpenerTellsWhetherItPutThePageInFrontOfThePlayer) {
    using std::chrono::milliseconds;
    // The link holds ?, & and %, which a shell or a second encoding would change on the way to the
    // program.
    constexpr auto kLink = "https://example.com/a?b=1&c=%E4%B8%AD";
    // The first program is never written, so it cannot be started. "opens" succeeds only if its
    // first argument is exactly the link. "slow" is still asleep when its 100 milliseconds are
    // over, so it counts as opened, although it would exit with 4 later.
    const struct {
        std::string program;
        milliseconds patience;
        bool opened;
    } cases[] = {
        {engine::Files::dataPath("openers/missing"), scaledToTheMachine(milliseconds(10000)), false},
        {script("fails", "exit 3"), scaledToTheMachine(milliseconds(10000)), false},
        {script("opens", std::string("[ \"$1\" = '") + kLink + "' ]"), scaledToTheMachine(milliseconds(10000)), true},
        {script("slow", "sleep 1; exit 4"), milliseconds(100), true},
    };
    for (const auto& [program, patience, opened] : cases) {
        // Empty until the answer comes, which keeps "not heard yet" apart from "heard false".
        std::optional<bool> heard;
        // The opener is a temporary that is gone before the first frame runs, so the answer must
        // arrive without it.
        BrowserOpener{program, patience}.open(kLink, [&heard](bool answer) { heard = answer; });
        EXPECT_TRUE(frameUntil([&] { return heard.has_value(); })) << program;
        EXPECT_EQ(heard, opened) << program;
    }
}

TEST_F(HostTest, AnInteractiveHostSaysSoWhereNoBrowserCanBeStarted) {
    DesktopHost desktop(Mode::Interactive);
    desktop.useBrowserOpener({.program = script("nothing", "exit 3")});
    app->host = &desktop;
    PlatformFunction::openURL("https://example.com");
    EXPECT_TRUE(frameUntil([] { return shows(*engine::runningScene(), "无法打开浏览器"); }));
    // The local host is destroyed at the end of this test, so app must point away from it first.
    app->host = this;
}

TEST_F(HostTest, AShortDeviceIdIsNoId) {
    std::string id = "old";
    // Two characters are refused and leave the caller's text alone; three are accepted.
    mobileId = "12";
    EXPECT_FALSE(CSysUtil::GetMobileID(id));
    EXPECT_EQ(id, "old");
    mobileId = "123";
    EXPECT_TRUE(CSysUtil::GetMobileID(id));
    EXPECT_EQ(id, "123");
}

TEST_F(HostTest, AppendingKeepsWhatTheFileHeld) {
    EXPECT_TRUE(CSysUtil::AppendDataToFile("notes", "ab", 2));
    // Only the first byte of "cd" is asked for, so the file ends up as "abc".
    EXPECT_TRUE(CSysUtil::AppendDataToFile("notes", "cd", 1));
    EXPECT_EQ(engine::Files::read(engine::Files::dataPath("notes")), "abc");
    // The folder does not exist, and appending does not create it.
    EXPECT_FALSE(CSysUtil::AppendDataToFile("no/folder", "ab", 2));
}

TEST_F(HostTest, EachSavedPictureIsTheNodeOfItsOwnCall) {
    static constexpr Event<bool> kSaved{"saved"};
    std::vector<bool> results;
    EventWrapper listener;
    listener.addEventListener(kSaved, [&](bool success) { results.push_back(success); });
    const auto red = make<engine::ColorLayer>(Color{255, 0, 0, 255}, Size{40, 30});
    const auto blue = make<engine::ColorLayer>(Color{0, 0, 255, 255}, Size{40, 30});
    // Both saves are asked for before any frame runs, so each has to remember its own node.
    SaveImage::saveImage(red.get(), kSaved);
    SaveImage::saveImage(blue.get(), kSaved);
    // Waiting for the workers before each frame lets that frame pick up what they finished.
    for (int frame = 0; frame < 4; ++frame) {
        engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
        engine::stepFrame();
    }
    // The bridge keeps one pending report, and the first save to finish takes it.
    EXPECT_THAT(results, ElementsAre(true));

    std::vector<std::filesystem::path> kept;
    for (const auto& file : std::filesystem::directory_iterator(engine::Files::dataPath("pictures"))) {
        kept.push_back(file.path());
    }
    // A directory is listed in no fixed order. The names have to sort in the order of the saves,
    // since the first is compared with red and the second with blue.
    std::ranges::sort(kept);
    ASSERT_EQ(kept.size(), 2u);
    const auto centreOf = [](const std::filesystem::path& file) {
        const auto image = engine::Image::decode(engine::Files::read(file).value());
        EXPECT_EQ(image->size(), (Size{40, 30}));
        // Row 15, column 20 of a picture 40 wide is index 620, the centre, far from any edge.
        return image->pixels[15 * 40 + 20];
    };
    // The node is drawn again for comparison, so no colour value or byte order has to be assumed
    // here.
    const auto renderedCentreOf = [](const engine::Node& node) {
        return engine::renderToImage(node, node.getSize())->pixels[15 * 40 + 20];
    };
    // Compares the four bytes of a pixel one by one and allows each to be off by 24: 255 against
    // 231 passes, 255 against 230 does not.
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8) {
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24) return false;
        }
        return true;
    };
    EXPECT_TRUE(near(centreOf(kept[0]), renderedCentreOf(*red)));
    EXPECT_TRUE(near(centreOf(kept[1]), renderedCentreOf(*blue)));
    // Shows that the tolerance is still narrow enough to tell the two pictures apart.
    EXPECT_FALSE(near(centreOf(kept[0]), centreOf(kept[1])));
}

// A picture from the web may take seconds to decode. A screen saved while one on it is still on its way, here one that
// shows after the save was asked for, is drawn once it has come, and no frame waits for it meanwhile.
TEST_F(HostTest, ASavedScreenWaitsForItsPicturesFromTheWebWithoutHoldingAFrame) {
    static constexpr Event<bool> kSaved{"saved"};
    std::vector<bool> results;
    EventWrapper listener;
    listener.addEventListener(kSaved, [&](bool success) { results.push_back(success); });
    engine::Image green(40, 30);
    // Green and alpha are full and the other two bytes are zero, so the value is green whichever
    // end red and blue are at.
    engine::fillPixels(green.pixels.data(), green.pixels.size(), 0xff00ff00);
    const std::string downloaded = engine::Files::dataPath("cache/green.png");
    ASSERT_TRUE(engine::Files::write(downloaded, green.encode(engine::Image::Format::Png).value()));
    const auto screen = make<engine::ColorLayer>(Color{255, 0, 0, 255}, Size{40, 30});

    // Taken before the save and the sprite, so that no worker can finish the picture early. It is
    // also declared before the releasing thread, which is joined first and so never uses a
    // destroyed object.
    HeldWorkers held;
    SaveImage::saveImage(screen.get(), kSaved);
    screen->add(make<engine::Sprite>(downloaded), {.anchor = engine::Anchor::BottomLeft});
    // Released at the latest long after, so that a frame that waits for the workers ends too, and is seen.
    const std::jthread releaser([&](const std::stop_token& stop) {
        // 500 ticks of 10 milliseconds make five seconds. The thread's destructor asks it to stop,
        // so a test that is done waits for one tick at most.
        for (int tick = 0; tick < 500 && !stop.stop_requested(); ++tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        held.release();
    });
    for (int frame = 0; frame < 3; ++frame) engine::stepFrame();
    // A frame that blocked on the workers would have ended only after the releaser let them go,
    // and that shows here.
    EXPECT_FALSE(held.isReleased()) << "a frame waited for the workers";
    EXPECT_FALSE(engine::Files::exists(SaveImage::screenshotPath()));

    held.release();
    for (int frame = 0; frame < 10 && results.empty(); ++frame) {
        engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
        engine::stepFrame();
    }
    EXPECT_THAT(results, ElementsAre(true));
    const auto saved = engine::Image::decode(engine::Files::read(SaveImage::screenshotPath()).value_or(""));
    ASSERT_NE(saved, nullptr);
    const Color centre = saved->colorAt(20, 15);
    // The layer below is pure red, so a screen saved without the sprite would fail both limits.
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.r, 60);
}

TEST_F(HostTest, TheBatteryShowsABarFromEachThresholdAndIsReadOnceAMinute) {
    battery = 35;
    const auto gauge = make<Battery>();
    engine::runningScene()->add(gauge);
    // One child is visible whatever the charge and is taken off the count: 35 shows two bars, 9.9
    // none and 85 four.
    const auto bars = [&gauge] {
        int shown = 0;
        for (const auto& child : gauge->getChildren()) shown += child->isVisible() ? 1 : 0;
        return shown - 1;
    };
    EXPECT_EQ(bars(), 2);
    battery = 9.9f;
    // After 59 seconds the reading of 35 still stands; the next 1.5 seconds cross the minute, and
    // 9.9 is read.
    engine::stepFor(59);
    EXPECT_EQ(bars(), 2);
    engine::stepFor(1.5f);
    EXPECT_EQ(bars(), 0);
    battery = 85;
    engine::stepFor(60);
    EXPECT_EQ(bars(), 4);
    // The running scene outlives this test, and the gauge must not go on reading from a host that
    // is gone.
    gauge->removeFromParent();
}

TEST_F(HostTest, ACrashIsReportedAndThenTakesItsCourse) {
    // Runs inside the child process of EXPECT_EXIT, so the handlers it sets never touch the test
    // program. The exit code 0 at its end is reached only if every signal was survived.
    const auto raiseAfter = [](void (*earlierHandler)(int), std::vector<int> signals) {
        std::signal(SIGSTKFLT, earlierHandler);
        // Set to the default, which kills, so that surviving SIGPIPE cannot come from a setting
        // inherited from the parent.
        std::signal(SIGPIPE, SIG_DFL);
        CSysUtil::CrashHandlerSetup();
        // A second setup must not take the crash handler itself for the earlier one, or the signal
        // would never get to its real course.
        CSysUtil::CrashHandlerSetup();
        for (const int number : signals) std::raise(number);
        std::_Exit(0);
    };
    constexpr auto kReport = "android_sigaction:16\nhost told\n$";
    // The three cases: the default action still kills after the report; an earlier handler still
    // gets its turn and exits with the signal's number, 16; and two SIGPIPE in a row are survived
    // with nothing written.
    EXPECT_EXIT(raiseAfter(SIG_DFL, {SIGSTKFLT}), testing::KilledBySignal(SIGSTKFLT), kReport);
    EXPECT_EXIT(raiseAfter([](int number) { std::_Exit(number); }, {SIGSTKFLT}), testing::ExitedWithCode(16), kReport);
    EXPECT_EXIT(raiseAfter(SIG_DFL, {SIGPIPE, SIGPIPE}), testing::ExitedWithCode(0), "^$");
}

}  // namespace
