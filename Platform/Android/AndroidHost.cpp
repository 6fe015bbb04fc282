#include "Platform/Android/AndroidHost.h"

#include <future>

#include "Account/Model/RemoteModel.h"
#include "App/Framework/AppModel.h"
#include "App/Model/UserModel.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainQueue.h"
#include "Platform/Android/AliSdkUtil.h"
#include "Platform/Android/AppUpdatePlatformAndroid.h"
#include "Platform/Android/Jni.h"
#include "Platform/Android/JniCalls.h"
#include "Platform/Android/WeChatSdkUtil.h"
#include "Shop/Payment/Payment.h"

namespace {

constexpr auto kPlatformFunction = "com/tarvo/jniutil/PlatformFunction";
constexpr auto kSysUtil = "com/tarvo/jniutil/SysUtil";

constexpr auto kTakesText = "(Ljava/lang/String;)V";
constexpr std::chrono::seconds kMainThreadPatience{2};

const char* javaMethodOf(DeviceText which) {
    switch (which) {
        case DeviceText::PhoneNumber: return "getPhoneNumber";
        case DeviceText::Imsi: return "getIMSI";
        case DeviceText::CacheDir: return "getCacheDir";
        case DeviceText::ExternalCacheDir: return "getExternalCacheDir";
        case DeviceText::FilesDir: return "getFilesDir";
        case DeviceText::ExternalStorageDir: return "getExternalStorageDirectory";
        case DeviceText::PackageName: return "getPackageName";
        case DeviceText::VersionName: return "getVersionName";
        case DeviceText::BuildModel: return "getBuildModel";
        case DeviceText::BuildManufacturer: return "getBuildManufacturer";
    }
    return "";
}

std::string readUserId() {
    return model<RemoteModel>().getIsOnline() ? std::to_string(model<UserModel>().getMyUserId()) : "";
}

}  // namespace

AndroidHost::AndroidHost() {
    s_mainThread = std::this_thread::get_id();
    s_running = this;
}

AndroidHost::~AndroidHost() {
    s_running = nullptr;
}

void AndroidHost::onMainThread(std::function<void(AndroidHost&)> work) {
    engine::MainQueue::post([work = std::move(work)] {
        if (AndroidHost* const host = s_running) work(*host);
    });
}

void AndroidHost::reportShareFinished(bool success) {
    onMainThread([success](AndroidHost& host) {
        // Taken first, since the listener may start the next share.
        if (const auto finished = std::exchange(host.m_shareFinished, {})) finished(success);
    });
}

void AndroidHost::reportUpdateCheckBegan() {
    onMainThread([](AndroidHost& host) {
        if (host.m_updateListener) host.m_updateListener->onBegan();
    });
}

void AndroidHost::reportNoUpdate() {
    onMainThread([](AndroidHost& host) {
        if (const auto listener = std::exchange(host.m_updateListener, std::nullopt)) listener->onNoUpdate();
    });
}

void AndroidHost::reportUpdate(ClientUpdate update) {
    onMainThread([update = std::move(update)](AndroidHost& host) {
        if (const auto listener = std::exchange(host.m_updateListener, std::nullopt)) listener->onUpdate(update);
    });
}

// Each end starts the delivery poll again, even a second end of one payment, or one that an earlier run started.
void AndroidHost::reportPaymentEnded(PaymentKit kit) {
    onMainThread([kit](AndroidHost& host) {
        const Done& ended = kit == PaymentKit::Alipay ? host.m_alipayEnded : host.m_weChatEnded;
        ended ? ended() : Payment::getInstance()->check();
    });
}

std::string AndroidHost::feedbackUserId() {
    if (!s_running) return "";
    if (std::this_thread::get_id() == s_mainThread) return readUserId();
    auto answer = std::make_shared<std::promise<std::string>>();
    auto future = answer->get_future();
    onMainThread([answer](AndroidHost&) { answer->set_value(readUserId()); });
    return future.wait_for(kMainThreadPatience) == std::future_status::ready ? future.get() : "";
}

// The id is a guest's only credential, so it is never logged.
std::string AndroidHost::getMobileID() {
    std::string id;
    JNI_CallVoidMethodReturnString(kSysUtil, "getMobileID", id);
    return id;
}

// The Java side reports a fraction of a full charge.
float AndroidHost::getBatteryLevel() {
    constexpr float kPercent = 100;
    return jni::callStatic<float>(kPlatformFunction, "getBatteryLevel", "()F").value_or(0) * kPercent;
}

void AndroidHost::openURL(const std::string& url) {
    jni::callStatic<void>(kPlatformFunction, "openURL", kTakesText, url);
}

void AndroidHost::showFeedback() {
    jni::callStatic<void>(kPlatformFunction, "showFeedback", "()V");
}

void AndroidHost::copyText(const std::string& text) {
    jni::callStatic<void>(kPlatformFunction, "copyText", kTakesText, text);
}

// A share that the Java side cannot start stays pending, as the next end reports it.
void AndroidHost::sharePage(SocialPlatform platform, SocialPageCategory category, const std::string& title,
                            const std::string& text, const std::string& link, Finished finished) {
    m_shareFinished = std::move(finished);
    jni::callStatic<void>(kPlatformFunction, "sharePage", "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                          static_cast<int>(platform), static_cast<int>(category), title, text, link);
}

void AndroidHost::shareImage(SocialPlatform platform, const std::string& path, Finished finished) {
    m_shareFinished = std::move(finished);
    jni::callStatic<void>(kPlatformFunction, "shareImage", "(ILjava/lang/String;)V", static_cast<int>(platform), path);
}

void AndroidHost::saveImage(const std::string& path, Finished finished) {
    m_shareFinished = std::move(finished);
    jni::callStatic<void>(kPlatformFunction, "onSaveImage", kTakesText, path);
}

void AndroidHost::payWithAlipay(const std::string& orderInfo, const std::string& sign, Done ended) {
    m_alipayEnded = std::move(ended);
    if (!AliSdkUtil::doSdkPay(orderInfo, sign)) engine::log("AndroidHost >>> no Alipay kit: nothing is paid");
}

void AndroidHost::payWithWeChat(const WeChatPayRequest& request, Done ended) {
    m_weChatEnded = std::move(ended);
    if (!WeChatSdkUtil::doSdkPay(request)) engine::log("AndroidHost >>> no WeChat kit: nothing is paid");
}

// Without the Java method nobody would ever answer, and a waiting player would wait for good.
void AndroidHost::checkUpdate(UpdateListener listener) {
    m_updateListener = std::move(listener);
    if (!AppUpdatePlatformAndroid::doCheckUpdate()) reportNoUpdate();
}

// No crash-report or analytics kit is linked into this library, so their calls are only logged. Keys stay out of
// the log.
void AndroidHost::startCrashReports(const std::string&, const std::string& version, const std::string& channel) {
    engine::log("CrashReport >>> version=%s channel=%s", version, channel);
}

void AndroidHost::reportScriptError(const std::string& message) {
    engine::log("CrashReport >>> %s", message);
}

void AndroidHost::startAnalytics(const std::string&, const std::string& channel) {
    engine::log("Analytics >>> channel=%s", channel);
}

void AndroidHost::countEvent(const std::string& name) {
    engine::log("Analytics >>> %s", name);
}

void AndroidHost::reportPayment(const PaymentReport& r) {
    engine::log("Analytics >>> pay %.2f %d %s %d %.2f", r.cash, r.source, r.item, r.amount, r.price);
}

std::string AndroidHost::getDeviceText(DeviceText which) {
    std::string text;
    JNI_CallVoidMethodReturnString(kSysUtil, javaMethodOf(which), text);
    return text;
}

std::optional<int> AndroidHost::getVersionCode() {
    int code = 0;
    return JNI_CallVoidMethodReturnInt(kSysUtil, "getVersionCode", code) ? std::optional(code) : std::nullopt;
}

std::string AndroidHost::getApplicationMetaData(const std::string& name) {
    std::string value;
    JNI_CallStringMethodReturnString(kSysUtil, "getApplicationMetaData", name.c_str(), value);
    return value;
}

std::string AndroidHost::showUrl(const std::string& url) {
    std::string answer;
    JNI_CallStringMethodReturnString(kSysUtil, "ShowUrl", url.c_str(), answer);
    return answer;
}

bool AndroidHost::isNetworkConnected() {
    bool connected = false;
    return JNI_CallVoidMethodReturnBoolean(kSysUtil, "isNetworkConnected", connected) && connected;
}

bool AndroidHost::isMobileConnected() {
    bool connected = false;
    return JNI_CallVoidMethodReturnBoolean(kSysUtil, "isMobileConnected", connected) && connected;
}

int AndroidHost::getNetType() {
    return jni::callStatic<int>(kSysUtil, "getConnectedType", "()I").value_or(0);
}

int AndroidHost::getSignalStrength() {
    return jni::callStatic<int>(kSysUtil, "getSignalStrength", "()I").value_or(0);
}

bool AndroidHost::canOpenApplication(const std::string& package) {
    return jni::callStatic<bool>(kPlatformFunction, "canOpenApplication", "(Ljava/lang/String;)Z", package)
        .value_or(false);
}

void AndroidHost::openApplication(const std::string& package, const std::string& data) {
    jni::callStatic<void>(kPlatformFunction, "openApplication", "(Ljava/lang/String;Ljava/lang/String;)V", package,
                          data);
}

void AndroidHost::onNativeCrash() {
    jni::callStatic<void>(kSysUtil, "nativeCrashed", "()V");
}
