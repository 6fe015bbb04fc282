#pragma once

#include <string>

#include "App/Framework/App.h"
#include "App/Framework/HostServices.h"
#include "Engine/Core/Event.h"

// The host's services as the features use them. A share or a save reports once, with its event; one that is started
// before the last has ended replaces it. An event without a name reports to nobody.
struct PlatformFunction {
    using Completion = engine::Event<bool>;

    // Opens http and https links only.
    static void openURL(const std::string& url);
    static float getBatteryLevel() { return app->host->getBatteryLevel(); }
    static void showFeedback() { app->host->showFeedback(); }
    static void copyText(const std::string& text) { app->host->copyText(text); }
    static int getNetType() { return app->host->getNetType(); }
    static int getSignalStrength() { return app->host->getSignalStrength(); }
    static bool canOpenApplication(const std::string& package) { return app->host->canOpenApplication(package); }
    static void openApplication(const std::string& package, const std::string& data) {
        app->host->openApplication(package, data);
    }

    static void sharePage(SocialPlatform platform, SocialPageCategory category, const std::string& title,
                          const std::string& text, const std::string& link, Completion completion = {});
    static void shareImage(SocialPlatform platform, const std::string& path, Completion completion = {});
    static void onSaveImage(const std::string& path, Completion completion = {});
    static void onFinish(bool success);
};

// Counts a named click for the analytics.
inline void countEvent(const std::string& name) {
    app->host->countEvent(name);
}
