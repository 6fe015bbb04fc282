#pragma once

#include <atomic>
#include <optional>
#include <thread>

#include "App/Framework/HostServices.h"

// The phone's Java side as the game's host. Requests go to the Java classes by their fixed paths, names and signatures;
// a class or method that is missing makes a request do nothing and a question get the answer of a host without it.
// What the Java side reports comes through the library's native functions, on any thread, and is handled on the main
// thread. There is one host at a time; it is made and destroyed on the main thread.
class AndroidHost : public HostServices {
public:
    enum class PaymentKit { Alipay, WeChat };

    AndroidHost();
    AndroidHost(const AndroidHost&) = delete;
    AndroidHost& operator=(const AndroidHost&) = delete;
    ~AndroidHost() override;

    // The ends that the Java side reports. Any thread may call these.
    static void reportShareFinished(bool success);
    static void reportUpdateCheckBegan();
    static void reportNoUpdate();
    static void reportUpdate(ClientUpdate update);
    static void reportPaymentEnded(PaymentKit kit);
    // The player's user id in decimal while he is online, else "". Waits for the main thread when asked elsewhere.
    static std::string feedbackUserId();

    std::string getMobileID() override;
    float getBatteryLevel() override;
    void openURL(const std::string& url) override;
    void showFeedback() override;
    void copyText(const std::string& text) override;
    void sharePage(SocialPlatform platform, SocialPageCategory category, const std::string& title,
                   const std::string& text, const std::string& link, Finished finished) override;
    void shareImage(SocialPlatform platform, const std::string& path, Finished finished) override;
    void saveImage(const std::string& path, Finished finished) override;
    void payWithAlipay(const std::string& orderInfo, const std::string& sign, Done ended) override;
    void payWithWeChat(const WeChatPayRequest& request, Done ended) override;
    void checkUpdate(UpdateListener listener) override;
    void startCrashReports(const std::string& appId, const std::string& version, const std::string& channel) override;
    void reportScriptError(const std::string& message) override;
    void startAnalytics(const std::string& appKey, const std::string& channel) override;
    void countEvent(const std::string& name) override;
    void reportPayment(const PaymentReport& report) override;

    std::string getDeviceText(DeviceText which) override;
    std::optional<int> getVersionCode() override;
    std::string getApplicationMetaData(const std::string& name) override;
    std::string showUrl(const std::string& url) override;
    bool isNetworkConnected() override;
    bool isMobileConnected() override;
    int getNetType() override;
    int getSignalStrength() override;
    bool canOpenApplication(const std::string& package) override;
    void openApplication(const std::string& package, const std::string& data) override;
    void onNativeCrash() override;

private:
    // Runs the work on the main thread at the start of the next frame, if a host is still there then.
    static void onMainThread(std::function<void(AndroidHost&)> work);

    Finished m_shareFinished;
    std::optional<UpdateListener> m_updateListener;
    Done m_alipayEnded;
    Done m_weChatEnded;

    static inline std::atomic<AndroidHost*> s_running{nullptr};
    static inline std::atomic<std::thread::id> s_mainThread;
};
