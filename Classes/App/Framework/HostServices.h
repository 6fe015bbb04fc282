#pragma once

#include <functional>
#include <string>

#include "Shared/Records/HostRecords.h"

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
};
