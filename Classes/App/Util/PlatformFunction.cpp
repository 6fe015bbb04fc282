/*
 * Passes links, shares and image saves to the host and brings the outcome back as an event. Only
 * the event's name is kept while the host works, in one slot shared by shares and saves alike.
 * onFinish empties that slot and dispatches under the name.
 */
#include "App/Util/PlatformFunction.h"

#include <utility>

#include "App/Util/Url.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Singleton.h"

namespace {

struct PendingCompletion : engine::Singleton<PendingCompletion> {
    std::string eventName;
};

// Runs while the host call's arguments are being evaluated, so the name is already stored if the
// host reports before its call returns.
HostServices::Finished reportWith(PlatformFunction::Completion completion) {
    PendingCompletion::getInstance()->eventName = completion.name;
    return PlatformFunction::onFinish;
}

}  // namespace

void PlatformFunction::openURL(const std::string& url) {
    util::url::isWebLink(url) ? app->host->openURL(url) : engine::log("PlatformFunction::openURL >>> not a web link");
}

void PlatformFunction::sharePage(SocialPlatform platform, SocialPageCategory category, const std::string& title,
                                 const std::string& text, const std::string& link, Completion completion) {
    app->host->sharePage(platform, category, title, text, link, reportWith(completion));
}

void PlatformFunction::shareImage(SocialPlatform platform, const std::string& path, Completion completion) {
    app->host->shareImage(platform, path, reportWith(completion));
}

void PlatformFunction::onSaveImage(const std::string& path, Completion completion) {
    app->host->saveImage(path, reportWith(completion));
}

void PlatformFunction::onFinish(bool success) {
    // Taken first, since the listener may start the next share.
    const std::string name = std::exchange(PendingCompletion::getInstance()->eventName, {});
    // A report with no name waiting, such as a second one for the same share, ends here.
    if (!name.empty()) dispatchEvent(Completion{name}, success);
}
