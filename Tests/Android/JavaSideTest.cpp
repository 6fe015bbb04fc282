/*
 * Checks the traffic in both directions between the C++ phone host and its Java classes, inside a
 * running Java VM. Requests go out through the host or the game's wrappers, and the Java side
 * notes them as lines that takeCalls fetches. Answers come back as return values, or later through
 * callbacks and events, which have to run on the main thread; the tests step frames until those
 * have arrived. The VM and its static fields outlive each test, so the notes are drained before a
 * test starts.
 */
#include <gmock/gmock.h>

#include "Account/Model/RemoteModel.h"
#include "App/Config/Deployment.h"
#include "App/Framework/AppModel.h"
#include "App/Framework/EventWrapper.h"
#include "App/Model/UserModel.h"
#include "App/Util/CSysUtil.h"
#include "App/Util/PlatformFunction.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Stage.h"
#include "Hall/Update/AppUpdate.h"
#include "Hall/Update/CheckUpdateDialog.h"
#include "Platform/Android/JniCalls.h"
#include "Tests/Android/JavaBridge.h"
#include "UI/Overlays/Waiting.h"

using testing::ElementsAre;

namespace {

constexpr auto kPlatformFunction = "com/tarvo/jniutil/PlatformFunction";
// The JNI signature of a method that takes nothing and returns a String.
constexpr auto kText = "()Ljava/lang/String;";

// With the Java classes that have every method; each one notes what it was asked.
class JavaSide : public PhoneHostTest {
protected:
    // What reached the Java side since the last look, one line a call.
    static std::string takeCalls() {
        // A call that fails reads as "no answer", so it cannot pass for an empty list of notes.
        return jni::callStatic<std::string>("com/tarvo/jniutil/Calls", "take", kText).value_or("no answer");
    }

    // Writes the Java field from which the device id is read; a null id stores a Java null. The
    // temporary string lives until the end of the whole statement, so its reference is still valid
    // when the field is set.
    static void setMobileId(const char* id) {
        JNIEnv* const env = jni::env();
        const jni::Local<jclass> type = jni::findClass(env, "com/tarvo/jniutil/SysUtil");
        const jfieldID field = env->GetStaticFieldID(type.get(), "mobileId", "Ljava/lang/String;");
        env->SetStaticObjectField(type.get(), field, id ? jni::newString(env, id).get() : nullptr);
    }

    void SetUp() override {
        PhoneHostTest::SetUp();
        // Throws away what earlier tests left, or it would turn up in this test's first look.
        takeCalls();
    }
};

TEST_F(JavaSide, RequestsReachJavaWithTheirTexts) {
    const struct {
        std::function<void(AndroidHost&)> request;
        std::string heard;
    } cases[] = {
        {[](auto& h) { h.openURL("https://example.com/a?b=1"); }, "openURL https://example.com/a?b=1"},
        {[](auto& h) { h.copyText("房间号 12 🀄"); }, "copyText 房间号 12 🀄"},
        {[](auto& h) {
             // Text that is not valid UTF-8 must still reach Java. The byte ff can never occur in
             // UTF-8 and becomes one U+FFFD; e4 b8 is the start of a three-byte character that
             // breaks off, and the pair becomes one U+FFFD as well. The literal is split because
             // the b after \xff would otherwise be read as another hex digit.
             h.copyText(
                 "a\xff"
                 "b\xe4\xb8");
         },
         "copyText a\uFFFDb\uFFFD"},
        {[](auto& h) { h.showFeedback(); }, "showFeedback"},
        {[](auto& h) { h.openApplication("com.example.app", "x=1"); }, "openApplication com.example.app x=1"},
        {[](auto& h) {
             // Java receives the enums as numbers, here 3 for QQ_ZONE and 2 for Activity, so
             // renumbering either one changes what Java is told.
             h.sharePage(SocialPlatform::QQ_ZONE, SocialPageCategory::Activity, "标题", "正文", "https://x", {});
         },
         "sharePage 3 2 标题|正文|https://x"},
        {[](auto& h) { h.shareImage(SocialPlatform::WECHAT_TIMELINE, "/data/shot.jpg", {}); },
         "shareImage 1 /data/shot.jpg"},
        {[](auto& h) { h.saveImage("/data/shot.jpg", {}); }, "onSaveImage /data/shot.jpg"},
        {[](auto& h) { h.onNativeCrash(); }, "nativeCrashed"},
    };
    // The notes are taken after every request, so each expected line is tied to the request that
    // caused it.
    for (const auto& [request, heard] : cases) {
        request(host);
        EXPECT_EQ(takeCalls(), heard);
        EXPECT_FALSE(exceptionPending());
    }
}

TEST_F(JavaSide, NoThreadKeepsLocalReferences) {
    // One leaked reference alone draws no warning; twenty rounds let leaks add up until the VM
    // complains about its local refs.
    EXPECT_THAT(askEverythingOf(host, 20), testing::Not(testing::HasSubstr("local refs")));
    // A thread of the game's own is attached for its calls and detached when it ends.
    std::thread([&] { askEverythingOf(host, 1); }).join();
    std::thread([&] { host.copyText("elsewhere"); }).join();
    // The rounds above left many notes, so just the last one is compared.
    EXPECT_THAT(takeCalls(), testing::EndsWith("copyText elsewhere"));
}

TEST_F(JavaSide, QuestionsGetJavasAnswers) {
    EXPECT_FLOAT_EQ(host.getBatteryLevel(), 42.5f);
    EXPECT_TRUE(host.canOpenApplication("com.example.installed"));
    EXPECT_FALSE(host.canOpenApplication("com.example.other"));
    EXPECT_EQ(host.getNetType(), 2);
    EXPECT_EQ(host.getSignalStrength(), -1);
    EXPECT_EQ(host.getVersionCode(), 10100);
    EXPECT_TRUE(host.isNetworkConnected());
    EXPECT_FALSE(host.isMobileConnected());
    EXPECT_EQ(host.showUrl("https://example.com"), "shown https://example.com");
    EXPECT_EQ(host.getApplicationMetaData("CHANNEL"), "tarvo");
    EXPECT_EQ(host.getApplicationMetaData("OTHER"), "");

    // As the game asks: a null or empty text is no answer, and the three ids need more than two characters.
    std::string text = "kept";
    EXPECT_TRUE(CSysUtil::GetCacheDir(text));
    EXPECT_EQ(text, "/data/cache");
    EXPECT_TRUE(CSysUtil::GetBuildModel(text));
    EXPECT_EQ(text, "模型 🀄");
    EXPECT_TRUE(CSysUtil::GetPhoneNumber(text));
    EXPECT_EQ(text, "13800000000");
    // The getters above overwrote the text. It is set again to show that a getter returning false
    // leaves its argument alone.
    text = "kept";
    EXPECT_FALSE(CSysUtil::GetExternalCacheDir(text));
    EXPECT_FALSE(CSysUtil::GetExternalStorageDirectory(text));
    EXPECT_FALSE(CSysUtil::GetIMSI(text));
    EXPECT_FALSE(CSysUtil::GetBuildManufacturer(text)) << "the method threw";
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(exceptionPending());
}

TEST_F(JavaSide, TheDeviceIdNeedsMoreThanTwoCharactersAndIsNeverLogged) {
    std::vector<std::string> log;
    // The sink refers to the local vector, so it is taken out again below before the vector goes
    // out of scope.
    engine::Log::setSink([&](std::string_view line) { log.emplace_back(line); });
    std::string id = "old";
    // Covers the longest id that is still refused, the empty one and a Java null; "123" below is
    // the shortest that is accepted.
    for (const char* tooShort : {"12", "", static_cast<const char*>(nullptr)}) {
        setMobileId(tooShort);
        EXPECT_FALSE(CSysUtil::GetMobileID(id));
        EXPECT_EQ(id, "old");
    }
    setMobileId("123");
    EXPECT_TRUE(CSysUtil::GetMobileID(id));
    EXPECT_EQ(id, "123");
    engine::Log::setSink({});
    for (const auto& line : log) EXPECT_THAT(line, testing::Not(testing::HasSubstr("123")));
    // Leaves an id of usable length behind, since the Java field keeps its value for the tests
    // that follow.
    setMobileId("a1b2c3");
}

TEST_F(JavaSide, AShareReportsOnceOnTheMainThreadEvenWhenTheListenerSharesAgain) {
    static constexpr Event<bool> kShared{"NTF_SHARE_RESULT"};
    std::vector<bool> results;
    EventWrapper listener;
    listener.addEventListener(kShared, [&](bool success) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        results.push_back(success);
        // Asks for the second share while the first is still being reported; its own result must
        // then arrive separately.
        if (!success) PlatformFunction::onSaveImage("/data/shot.jpg", kShared);
    });
    const auto javaFinishes = [](bool success) {
        ASSERT_TRUE(jni::callStatic<void>(kPlatformFunction, "onFinish", "(Z)V", success));
    };

    // Java reports a finish although no share is under way, and nothing may be heard of it.
    javaFinishes(true);
    settle();
    PlatformFunction::sharePage(SocialPlatform::QQ_FRIEND, SocialPageCategory::Common, "a", "b", "https://c", kShared);
    javaFinishes(false);
    EXPECT_TRUE(results.empty()) << "reported before the main thread ran";
    settle();
    // The first finish answers the image saved from within the listener. The second has no request
    // left to answer, so the results stay at false, true.
    javaFinishes(true);
    javaFinishes(true);
    settle();
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(takeCalls(), "sharePage 2 0 a|b|https://c\nonSaveImage /data/shot.jpg");
}

TEST_F(JavaSide, AnUpdateCheckIsAnsweredOnTheMainThread) {
    struct Case {
        ClientUpdate offered;  // An empty version offers nothing.
        std::vector<std::string> heard;
    } cases[] = {
        {{"修复了一些问题\n新的牌桌", "1.2.0", "https://example.com/zozi.apk"},
         {"began", "update 修复了一些问题\n新的牌桌|1.2.0|https://example.com/zozi.apk"}},
        {{}, {"began", "no update"}},
    };
    for (const auto& [offered, expected] : cases) {
        ASSERT_TRUE(jni::callStatic<void>("com/tarvo/update/AppUpdateUtil", "offer",
                                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                          offered.description, offered.version, offered.link));
        std::vector<std::string> heard;
        // Every callback passes through here, which checks its thread and records the order in
        // which they came.
        const auto note = [&](std::string what) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            heard.push_back(std::move(what));
        };
        host.checkUpdate(
            {.onBegan = [&] { note("began"); },
             .onNoUpdate = [&] { note("no update"); },
             .onUpdate =
                 [&](const ClientUpdate& u) { note("update " + u.description + "|" + u.version + "|" + u.link); }});
        EXPECT_EQ(takeCalls(), "doCheckUpdate");
        // The callbacks refer to this round's locals, so the round waits for both notes before it
        // ends.
        EXPECT_TRUE(runUntil([&] { return heard.size() == 2; }));
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(JavaSide, AnUpdateFoundByJavaIsOfferedToThePlayer) {
    ASSERT_TRUE(jni::callStatic<void>("com/tarvo/update/AppUpdateUtil", "offer",
                                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "新的牌桌", "1.2.0",
                                      "https://example.com/zozi.apk"));
    AppUpdate::getInstance()->doManualCheckUpdate();
    // The automatic check comes while the manual one is still open. It must start no second
    // request, as the single doCheckUpdate shows, and the player must see one dialog and not two.
    AppUpdate::getInstance()->doAutoCheckUpdate();
    EXPECT_TRUE(runUntil([] { return AppUpdate::getInstance()->hasUpdate(); }));
    EXPECT_EQ(takeCalls(), "doCheckUpdate");
    EXPECT_FALSE(isWaiting());
    const auto shown = engine::runningScene()->getChildren();
    EXPECT_EQ(std::ranges::count_if(shown, [](const auto& n) { return dynamic_cast<CheckUpdateDialog*>(n.get()); }), 1);
}

TEST_F(JavaSide, APaymentEndsOnTheMainThreadEachTimeTheKitSaysSo) {
    int ended = 0;
    const auto end = [&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        ++ended;
    };
    host.payWithAlipay("order=1&fee=50", "c2lnbg==", end);
    EXPECT_EQ(takeCalls(), "alipay order=1&fee=50 c2lnbg==");
    EXPECT_TRUE(runUntil([&] { return ended == 1; }));
    // The kit reports again with no new payment. The callback is still in place after its first
    // run, so the count goes from 1 to 2.
    ASSERT_TRUE(jni::callStatic<void>("com/tarvo/sdk/ali/AliSdkUtil", "onPayComplete", "()V"));
    EXPECT_TRUE(runUntil([&] { return ended == 2; }));

    host.payWithWeChat({"partner", "nonce", "Sign=WXPay", "prepay", "1700000000", "sign"}, end);
    EXPECT_EQ(takeCalls(), "wechat partner nonce Sign=WXPay prepay 1700000000 sign");
    EXPECT_TRUE(runUntil([&] { return ended == 3; }));
}

TEST_F(JavaSide, TheNativeGettersGiveTheDeploymentsKeysAndTheClientsIds) {
    // An empty optional here means that the text was accepted. The %s in the link is filled in
    // when Java asks for it, which gives get?channel=tarvo below.
    ASSERT_EQ(config::parseDeployment(R"({"UMENG_APP_KEY": "u", "WX_APP_ID": "wx", "WX_APP_SECRET": "wxs",
        "QQ_APP_ID": "qq", "QQ_APP_KEY": "qqk", "SINA_APP_ID": "sina", "SINA_APP_SECRET": "sinas",
        "TEMPLATE_DEFAULT_REDIRECT_LINK": "https://zozi.example.com/get?%s"})"),
              std::nullopt);
    const struct {
        const char* javaClass;
        const char* method;
        std::string answer;
    } cases[] = {
        {kPlatformFunction, "getChannelType", "tarvo"},
        {kPlatformFunction, "getUmengAppKey", "u"},
        {kPlatformFunction, "getWXAppId", "wx"},
        {kPlatformFunction, "getWXAppSecret", "wxs"},
        {kPlatformFunction, "getQQAppId", "qq"},
        {kPlatformFunction, "getQQAppKey", "qqk"},
        {kPlatformFunction, "getSinaAppId", "sina"},
        {kPlatformFunction, "getSinaAppSecret", "sinas"},
        {kPlatformFunction, "getDefaultRedirectLink", "https://zozi.example.com/get?channel=tarvo"},
        {"com/tarvo/jniutil/CheckUpdate", "getClientVersion", "1.1.0"},
    };
    for (const auto& [javaClass, method, answer] : cases) {
        EXPECT_EQ(jni::callStatic<std::string>(javaClass, method, kText), answer) << method;
    }
    // Removes the test keys, because the deployment is shared by the whole program.
    config::setDeployment({});
}

TEST_F(JavaSide, TheFeedbackIdIsTheUserIdWhileOnlineAskedFromAnyThread) {
    const auto askHere = [] { return jni::callStatic<std::string>(kPlatformFunction, "getFeedbackUserId", kText); };
    // Has the question asked on another thread and then polls for the answer while frames are
    // stepped. Having an answer is what ends the wait, so an empty text would end it too; after
    // runUntil gives up, the result is nullopt.
    const auto askElsewhere = [] {
        jni::callStatic<void>("zozi/bridge/Probe", "askFeedbackUserIdElsewhere", "()V");
        std::optional<std::string> answer;
        runUntil([&] { return (answer = jni::callStatic<std::string>("zozi/bridge/Probe", "feedbackUserId", kText)); });
        return answer;
    };
    // The largest unsigned 64-bit number. Java's long is signed and would show it as -1, so the
    // digits come out right only if the id travels as text.
    model<UserModel>().setMyUserId(18446744073709551615u);
    // The id is already set, but the client is not online yet, so the answer stays empty.
    EXPECT_EQ(askHere(), "");
    model<RemoteModel>().setIsOnline(true);
    EXPECT_EQ(askHere(), "18446744073709551615");
    EXPECT_EQ(askElsewhere(), "18446744073709551615");
}

TEST_F(JavaSide, FieldsAreReadAndWrittenByName) {
    JNIEnv* const env = jni::env();
    const jni::Local<jclass> probe = jni::findClass(env, "zozi/bridge/Probe");
    const jni::Local<jobject> object(
        env, env->CallStaticObjectMethod(probe.get(),
                                         env->GetStaticMethodID(probe.get(), "fields", "()Ljava/lang/Object;")));
    ASSERT_FALSE(exceptionPending());
    std::string text;
    int number = 0;
    long long big = 0;
    EXPECT_TRUE(JNI_GetStringField(object.get(), "text", text));
    EXPECT_EQ(text, "before");
    EXPECT_TRUE(JNI_SetStringField(object.get(), "text", "之后"));
    EXPECT_TRUE(JNI_SetIntField(object.get(), "number", 7));
    // 2 to the power of 40 has only zeros in its lower 32 bits, so a value cut down to an int
    // anywhere on the way would come back as 0.
    EXPECT_TRUE(JNI_SetLongField(object.get(), "big", 1LL << 40));
    EXPECT_TRUE(JNI_SetFloatField(object.get(), "ratio", 0.25f));
    EXPECT_TRUE(JNI_GetStringField(object.get(), "text", text));
    EXPECT_TRUE(JNI_GetIntField(object.get(), "number", number));
    EXPECT_TRUE(JNI_GetLongField(object.get(), "big", big));
    EXPECT_EQ(text, "之后");
    EXPECT_EQ(number, 7);
    EXPECT_EQ(big, 1LL << 40);
    // JNI looks a field up by name and type together, so asking for the String field as an int
    // fails just as a missing name does. Both lookups raise a Java exception, which must be
    // cleared by the time the helper returns.
    EXPECT_FALSE(JNI_GetIntField(object.get(), "text", number)) << "a field of another type";
    EXPECT_FALSE(JNI_SetIntField(object.get(), "missing", 1));
    EXPECT_FALSE(exceptionPending());
}

}  // namespace
