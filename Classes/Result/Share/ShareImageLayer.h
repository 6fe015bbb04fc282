#pragma once

#include "App/Framework/View.h"
#include "Result/Share/ShareTypes.h"

// One picture to be made and shared.
struct ShareImageJob {
    // Fills `picture`, which has the size of `subject`: the target, or without one the whole scene.
    using Composer = void (*)(Node& picture, const Node& subject);

    Composer compose;
    RefPtr<Node> target;
    ShotCallback onShot;
    bool flashes = true;
    // Whether the preview's buttons sound as they pop in.
    bool buttonsClickIn = true;
};

// Composes a picture off screen and saves it as "screenshot.jpg". From then until the share is sent or given up it lies
// over everything and takes all input. While it does, it ignores new jobs.
class ShareImageLayer : public Layer, public Singleton<ShareImageLayer> {
public:
    ShareImageLayer();

    // Shows the picture with a button for each platform.
    void showWithPreview(ShareImageJob job, const SocialPlatforms& platforms, Event<bool> finishEvent);
    // Sends the picture without asking.
    void showAndSend(ShareImageJob job, SocialPlatform platform, Event<bool> finishEvent);
    void hide();

protected:
    bool onTouchBegan(const Touch&) override { return true; }
    bool onKeyReleased(Key key) override;

private:
    void show(ShareImageJob job, std::function<void()> onTaken);
    bool onRender(ShareImageJob::Composer compose);
    void endShot();
    void onCaptureScreenshot(SocialPlatform platform, Event<bool> finishEvent);

    RefPtr<Node> m_target;
    ShotCallback m_onShot;
    std::string m_path;
};

using CSShareImageLayer = ShareImageLayer;
using GBERShareImageLayer = ShareImageLayer;
