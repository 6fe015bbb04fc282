#include <gmock/gmock.h>

#include <csignal>

#include "App/Framework/EventWrapper.h"
#include "App/Util/CSysUtil.h"
#include "App/Util/PlatformFunction.h"
#include "Engine/Core/Frame.h"
#include "Engine/Services/Files.h"
#include "Platform/Desktop/DesktopHost.h"

using testing::ElementsAre;

namespace {

class HostTest : public testing::Test, public DesktopHost {
protected:
    HostTest() : DesktopHost(Mode::Headless) { app->host = this; }
    ~HostTest() override { app->host = nullptr; }

    std::string getMobileID() override { return mobileId; }
    void onNativeCrash() override { std::fputs("host told\n", stderr); }

    std::string mobileId;
};

TEST_F(HostTest, EachShareReportsOnceEvenWhenStartedByTheListener) {
    static constexpr Event<bool> kShared{"shared"};
    std::vector<bool> results;
    EventWrapper listener;
    listener.addEventListener(kShared, [&](bool success) {
        results.push_back(success);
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
    EXPECT_THAT(calls(), ElementsAre("openURL https://example.com"));
}

TEST_F(HostTest, AShortDeviceIdIsNoId) {
    std::string id = "old";
    mobileId = "12";
    EXPECT_FALSE(CSysUtil::GetMobileID(id));
    EXPECT_EQ(id, "old");
    mobileId = "123";
    EXPECT_TRUE(CSysUtil::GetMobileID(id));
    EXPECT_EQ(id, "123");
}

TEST_F(HostTest, AppendingKeepsWhatTheFileHeld) {
    EXPECT_TRUE(CSysUtil::AppendDataToFile("notes", "ab", 2));
    EXPECT_TRUE(CSysUtil::AppendDataToFile("notes", "cd", 1));
    EXPECT_EQ(engine::Files::read(engine::Files::dataPath("notes")), "abc");
    EXPECT_FALSE(CSysUtil::AppendDataToFile("no/folder", "ab", 2));
}

TEST_F(HostTest, ACrashIsReportedAndThenTakesItsCourse) {
    const auto raiseAfter = [](void (*earlierHandler)(int), std::vector<int> signals) {
        std::signal(SIGSTKFLT, earlierHandler);
        std::signal(SIGPIPE, SIG_DFL);
        CSysUtil::CrashHandlerSetup();
        CSysUtil::CrashHandlerSetup();
        for (const int number : signals) std::raise(number);
        std::_Exit(0);
    };
    constexpr auto kReport = "android_sigaction:16\nhost told\n$";
    EXPECT_EXIT(raiseAfter(SIG_DFL, {SIGSTKFLT}), testing::KilledBySignal(SIGSTKFLT), kReport);
    EXPECT_EXIT(raiseAfter([](int number) { std::_Exit(number); }, {SIGSTKFLT}), testing::ExitedWithCode(16), kReport);
    EXPECT_EXIT(raiseAfter(SIG_DFL, {SIGPIPE, SIGPIPE}), testing::ExitedWithCode(0), "^$");
}

}  // namespace
