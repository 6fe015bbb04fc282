/*
 * Offers two routes to sharing. For a page or a capture, a strip of platforms slides in, the
 * content waits in members, and onSelectPlatform() acts on the choice. The screenshot calls skip
 * the strip and pass a finished job to ShareImageLayer. Both routes begin with clear(), which
 * removes a strip that is still open.
 */
#include "Result/Share/ShareLayer.h"

#include "App/Util/PlatformFunction.h"
#include "Result/Share/ShareImageLayer.h"
#include "Result/Share/SharePanel.h"
#include "Result/Share/SharePictures.h"

namespace {

constexpr float kSlideSeconds = 0.2f;

// Down is below the screen's lower edge, where the strip starts and ends its slide.
Vec2 stripPosition(bool isUp) {
    return {WindowUtil::sizeDevice.width / 2, (isUp ? 100 : -100) * WindowUtil::scaleY};
}

ShareImageJob::Composer composerOf(ShareImage kind) {
    switch (kind) {
        case ShareImage::INVITE_VIEW: return share::inviteView;
        case ShareImage::GAME_RESULT_VIEW: return share::gameResultView;
        case ShareImage::COMPETE_RESULT_VIEW: return share::competeResultView;
        default: return share::defaultView;
    }
}

}  // namespace

ShareLayer::ShareLayer() {
    setKeyEnabled(true);
}

void ShareLayer::showContentShare(const SocialPlatforms& platforms, SocialPageCategory category,
                                  const std::string& title, const std::string& text, const std::string& link,
                                  Event<bool> finishEvent) {
    doShowShare(ShareType::SHARE_PAGE, platforms, finishEvent);
    m_page = {category, title, text, link};
}

void ShareLayer::showCaptureViewShare(const SocialPlatforms& platforms, ShareImage kind, Node* target,
                                      ShotCallback onShot, Event<bool> finishEvent) {
    if (!target) return engine::log("ShareLayer::showCaptureViewShare >>> The target view is nullptr.");
    // This has to come before m_capture is filled, because it calls clear(), which empties that
    // member.
    doShowShare(ShareType::SHARE_CAPTURE, platforms, finishEvent);
    m_capture = {kind, target, std::move(onShot)};
}

void ShareLayer::showScreenshotShare(const SocialPlatforms& platforms, ShareImage kind, Node* target,
                                     ShotCallback onShot, Event<bool> finishEvent) {
    doShowShareImage(platforms, {composerOf(kind), target, std::move(onShot)}, finishEvent);
}

void ShareLayer::showShareGBER(const SocialPlatforms& platforms, Node* target, ShotCallback onShot,
                               Event<bool> finishEvent) {
    doShowShareImage(
        platforms,
        {.compose = share::twoPlayerResultView, .target = target, .onShot = std::move(onShot), .flashes = false},
        finishEvent);
}

void ShareLayer::doShowShareImage(const SocialPlatforms& platforms, ShareImageJob job, Event<bool> finishEvent) {
    clear();
    ShareImageLayer::getInstance()->showWithPreview(std::move(job), platforms, finishEvent);
}

void ShareLayer::doShowShare(ShareType type, const SocialPlatforms& platforms, Event<bool> finishEvent) {
    clear();
    m_type = type;
    m_finishEvent = finishEvent;
    runningScene()->add(this, {.z = engine::kTopZ});

    const auto onPick = [this](SocialPlatform platform) { onSelectPlatform(platform); };
    m_panel = add(make<SharePanel>(platforms, onPick, [this] { hide(); }), {.at = stripPosition(false)});
    m_panel->run(act::moveTo(kSlideSeconds, stripPosition(true)));
}

void ShareLayer::onSelectPlatform(SocialPlatform platform) {
    if (m_type == ShareType::SHARE_PAGE) {
        // This only starts the slide. The page's details remain usable below, as clear() does not
        // reset them.
        hide();
        PlatformFunction::sharePage(platform, m_page.category, m_page.title, m_page.text, m_page.link, m_finishEvent);
        return;
    }
    // The strip leaves at once, so that it is not in the picture.
    ShareImageJob job{composerOf(m_capture.kind), m_capture.target, m_capture.onShot};
    // The job already holds its own reference to the target and its own callback, since clear()
    // empties m_capture.
    clear();
    ShareImageLayer::getInstance()->showAndSend(std::move(job), platform, m_finishEvent);
}

void ShareLayer::hide() {
    // Setting the flag in the test makes a second tap or Back harmless while the strip slides out.
    // With no strip, the flag is left alone.
    if (!m_panel || std::exchange(m_isHiding, true)) return;
    // The strip may still be sliding in, and two moves at once would pull it both ways.
    m_panel->stopAllActions();
    m_panel->run(act::sequence(act::moveTo(kSlideSeconds, stripPosition(false)), act::call([this] { clear(); })));
}

// m_type, m_page and m_finishEvent are kept on purpose: onSelectPlatform() still sends
// m_finishEvent on after clearing. m_panel does not own the strip, so it must be nulled once the
// children are removed.
void ShareLayer::clear() {
    removeFromParent();
    removeAllChildren();
    m_panel = nullptr;
    m_capture = {};
    m_isHiding = false;
}

bool ShareLayer::onKeyReleased(Key key) {
    if (key != Key::Back) return false;
    hide();
    return true;
}
