#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Shared/Records/HostRecords.h"

enum class DeviceText {
    PhoneNumber,
    Imsi,
    CacheDir,
    ExternalCacheDir,
    FilesDir,
    ExternalStorageDir,
    PackageName,
    VersionName,
    BuildModel,
    BuildManufacturer,
};

// A purchase as the analytics count it. Amounts are in yuan; `source` is the service's number for the pay channel.
struct PaymentReport {
    double cash = 0;
    int source = 0;
    std::string item;
    int amount = 1;
    double price = 0;
};

// What the game asks of the application around it: the Java side on a phone, the desktop elsewhere. Reached through
// `app->host`; links and shares go through PlatformFunction. Every callback runs later, on the main thread.
class HostServices {
public:
    using Done = std::function<void()>;
    using Finished = std::function<void(bool success)>;

    struct UpdateListener {
        Done onBegan;
        Done onNoUpdate;
        std::function<void(const ClientUpdate&)> onUpdate;
    };

    virtual ~HostServices() = default;

    // Empty when the device has none.
    virtual std::string getMobileID() = 0;
    // From 0 to 100.
    virtual float getBatteryLevel() = 0;

    virtual void openURL(const std::string& url) = 0;
    virtual void showFeedback() = 0;
    virtual void copyText(const std::string& text) = 0;

    virtual void sharePage(SocialPlatform platform, SocialPageCategory category, const std::string& title,
                           const std::string& text, const std::string& link, Finished finished) = 0;
    virtual void shareImage(SocialPlatform platform, const std::string& path, Finished finished) = 0;
    virtual void saveImage(const std::string& path, Finished finished) = 0;

    // The end of a payment says nothing of its outcome; only the server knows that.
    virtual void payWithAlipay(const std::string& orderInfo, const std::string& sign, Done ended) = 0;
    virtual void payWithWeChat(const WeChatPayRequest& request, Done ended) = 0;

    // Always answers.
    virtual void checkUpdate(UpdateListener listener) = 0;

    virtual void startCrashReports(const std::string& appId, const std::string& version,
                                   const std::string& channel) = 0;
    virtual void reportScriptError(const std::string& message) = 0;
    virtual void startAnalytics(const std::string& appKey, const std::string& channel) = 0;
    // Counts a named click for the analytics.
    virtual void countEvent(const std::string& name) = 0;
    virtual void reportPayment(const PaymentReport& report) = 0;

    // What only a phone has. The defaults are the answers of a host without it.
    virtual std::string getDeviceText(DeviceText) { return {}; }
    virtual std::optional<int> getVersionCode() { return std::nullopt; }
    virtual std::string getApplicationMetaData(const std::string& /*name*/) { return {}; }
    virtual std::string showUrl(const std::string& /*url*/) { return {}; }
    virtual bool isNetworkConnected() { return false; }
    virtual bool isMobileConnected() { return false; }
    virtual int getNetType() { return 0; }
    virtual int getSignalStrength() { return 0; }
    virtual bool canOpenApplication(const std::string& /*package*/) { return false; }
    virtual void openApplication(const std::string& /*package*/, const std::string& /*data*/) {}
    // Runs inside the signal handler, on the thread that crashed.
    virtual void onNativeCrash() {}
};
