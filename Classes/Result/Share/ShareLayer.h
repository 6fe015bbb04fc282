#pragma once

#include "App/Framework/View.h"
#include "Result/Share/ShareTypes.h"

struct ShareImageJob;

// The one way to share a page or a picture. `finishEvent` is sent with the outcome once the host reports it. A new
// share replaces one that is unfinished.
//
//     using enum SocialPlatform;
//     ShareLayer::getInstance()->showContentShare({QQ_ZONE}, SocialPageCategory::Common, title, text, link, EVT_X);
class ShareLayer : public Layer, public Singleton<ShareLayer> {
public:
    ShareLayer();

    // The player picks a platform from the strip at the bottom.
    void showContentShare(const SocialPlatforms& platforms, SocialPageCategory category, const std::string& title,
                          const std::string& text, const std::string& link, Event<bool> finishEvent = {});
    // The player picks a platform from the strip, and then the picture is taken and sent. It needs a target.
    void showCaptureViewShare(const SocialPlatforms& platforms, ShareImage kind, Node* target, ShotCallback onShot,
                              Event<bool> finishEvent = {});

    // These take the picture first and offer the platforms under its preview. A null target means the whole scene.
    void showScreenshotShare(const SocialPlatforms& platforms, ShareImage kind, Node* target, ShotCallback onShot,
                             Event<bool> finishEvent = {});
    void showShareGBER(const SocialPlatforms& platforms, Node* target, ShotCallback onShot,
                       Event<bool> finishEvent = {});
    void doShowShareImage(const SocialPlatforms& platforms, ShareImageJob job, Event<bool> finishEvent);

    // The first slides the strip out; the second takes it away at once.
    void hide();
    void clear();

protected:
    bool onKeyReleased(Key key) override;

private:
    struct Page {
        SocialPageCategory category = SocialPageCategory::Common;
        std::string title;
        std::string text;
        std::string link;
    };
    struct Capture {
        ShareImage kind = ShareImage::INVITE_VIEW;
        RefPtr<Node> target;
        ShotCallback onShot;
    };

    void doShowShare(ShareType type, const SocialPlatforms& platforms, Event<bool> finishEvent);
    void onSelectPlatform(SocialPlatform platform);

    ShareType m_type = ShareType::SHARE_PAGE;
    Page m_page;
    Capture m_capture;
    Event<bool> m_finishEvent;
    Node* m_panel = nullptr;
    bool m_isHiding = false;
};
