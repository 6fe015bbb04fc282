/*
 * Runs the phone host against Java classes without the methods it calls, and checks what its
 * callers get. Questions return a neutral value and leave no Java exception pending, and requests
 * return without effect. An update check answers only later, once the main thread has run, so
 * those tests wait for the answer with runUntil. The last test goes through the AppUpdate
 * singleton and watches its notification and the waiting overlay.
 */
#include <gmock/gmock.h>

#include "App/Util/CSysUtil.h"
#include "App/Util/PlatformFunction.h"
#include "Hall/Update/AppUpdate.h"
#include "Shared/Events/HallEvents.h"
#include "Tests/Android/JavaBridge.h"
#include "Tests/Support/Heard.h"
#include "UI/Overlays/Waiting.h"

namespace {

// With Java classes that lack every method that the game calls, and some of the classes themselves.
class NoJavaSide : public PhoneHostTest {};

TEST_F(NoJavaSide, EveryQuestionGetsTheAnswerOfAHostWithoutIt) {
    EXPECT_EQ(host.getBatteryLevel(), 0);
    EXPECT_FALSE(host.canOpenApplication("com.example.installed"));
    EXPECT_EQ(host.getNetType(), 0);
    EXPECT_EQ(host.getSignalStrength(), 0);
    EXPECT_EQ(host.getVersionCode(), std::nullopt);
    EXPECT_FALSE(host.isNetworkConnected());
    EXPECT_FALSE(host.isMobileConnected());
    EXPECT_EQ(host.showUrl("https://example.com"), "");
    EXPECT_EQ(host.getApplicationMetaData("CHANNEL"), "");
    EXPECT_EQ(host.getDeviceText(DeviceText::CacheDir), "");
    // Starts non-empty so that a failed call that cleared or overwrote it would show.
    std::string id = "old";
    EXPECT_FALSE(CSysUtil::GetMobileID(id));
    EXPECT_EQ(id, "old");
    EXPECT_FALSE(exceptionPending());
}

TEST_F(NoJavaSide, MissingMethodsLeaveNoLocalReferences) {
    EXPECT_THAT(askEverythingOf(host, 20), testing::Not(testing::HasSubstr("local refs")));
}

TEST_F(NoJavaSide, RequestsDoNothingAndAShareStaysPending) {
    int finished = 0, paid = 0;
    host.openURL("https://example.com");
    host.copyText("x");
    host.showFeedback();
    host.openApplication("a", "b");
    host.onNativeCrash();
    host.sharePage(SocialPlatform::WECHAT_SESSION, SocialPageCategory::Common, "a", "b", "https://c",
                   [&](bool) { ++finished; });
    host.payWithAlipay("order", "sign", [&] { ++paid; });
    host.payWithWeChat({"p", "n", "k", "i", "1", "s"}, [&] { ++paid; });
    // Asked before anything else calls into Java, since most JNI calls are not allowed while an
    // exception is pending.
    EXPECT_FALSE(exceptionPending());
    settle();
    // Both counters only grow, so a sum of 0 means that neither the share nor either payment
    // reported.
    EXPECT_EQ(finished + paid, 0);

    // The pending share is the one that a later end reports.
    ASSERT_TRUE(jni::callStatic<void>("com/tarvo/jniutil/PlatformFunction", "onFinish", "(Z)V", true));
    settle();
    EXPECT_EQ(finished, 1);
}

TEST_F(NoJavaSide, AnUpdateCheckWithoutJavaEndsAsNoUpdate) {
    std::vector<std::string> heard;
    host.checkUpdate({.onBegan = [&] { heard.push_back("began"); },
                      .onNoUpdate = [&] { heard.push_back("no update"); },
                      .onUpdate = [&](const ClientUpdate&) { heard.push_back("update"); }});
    EXPECT_TRUE(heard.empty()) << "answered before the main thread ran";
    EXPECT_TRUE(runUntil([&] { return !heard.empty(); }));
    // The whole list is compared, so a "began" ahead of the answer fails as well.
    EXPECT_EQ(heard, std::vector<std::string>{"no update"});
}

}  // namespace

TEST_F(NoJavaSide, AManualUpdateCheckWithoutJavaLetsThePlayerGoOn) {
    Counted noUpdate(NTF_CHECKUPDATE_NEW.name);
    AppUpdate::getInstance()->doManualCheckUpdate();
    EXPECT_TRUE(isWaiting());
    EXPECT_TRUE(runUntil([&] { return noUpdate.times == 1; }));
    EXPECT_FALSE(isWaiting());
    // The count goes from 1 to 2 only if the end of the first check let a second one start and end
    // too.
    AppUpdate::getInstance()->doAutoCheckUpdate();
    EXPECT_TRUE(runUntil([&] { return noUpdate.times == 2; })) << "the first check never ended";
    EXPECT_FALSE(AppUpdate::getInstance()->hasUpdate());
}
