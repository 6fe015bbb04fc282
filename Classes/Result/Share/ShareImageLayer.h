#pragma once

#include <thread>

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
// over everything and takes all input. While it does, it ignores new jobs. The pictures that the composition needs are
// decoded, and the file is encoded, off the game's thread: the picture is offered a few frames after it is asked for.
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
    void takeShot(const ShareImageJob& job);
    void save(const RefPtr<Node>& picture);
    void onSaved(int shot, std::optional<std::string> bytes, engine::ImagePtr readBack);
    void offerWhenReady();
    void endShot();
    void onCaptureScreenshot(SocialPlatform platform, Event<bool> finishEvent);

    RefPtr<Node> m_target;
    ShotCallback m_onShot;
    std::function<void()> m_onTaken;
    // Counts the shots of every layer, so that a file encoded for one that was given up is not taken for the next.
    int m_shot = 0;
    bool m_isFlashing = false;
    std::string m_path;
    // The picture as the file holds it.
    engine::ImagePtr m_saved;
    std::jthread m_encoder;
};

using CSShareImageLayer = ShareImageLayer;
using GBERShareImageLayer = ShareImageLayer;
