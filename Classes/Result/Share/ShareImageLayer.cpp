/*
 * Takes one picture through several waits: show() lets pending images arrive, takeShot() composes,
 * save() draws and starts the encoder thread, and onSaved() receives the result on the main queue.
 * The flash runs alongside, and offerWhenReady() goes on once both it and the file are done. After
 * each wait for images or the encoder, m_shot and the parent are checked, so a step of an
 * abandoned shot does nothing. hide() can end the job at any stage.
 */
#include "Result/Share/ShareImageLayer.h"

#include <memory>

#include "App/Util/PlatformFunction.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"
#include "Result/Share/SharePreview.h"
#include "UI/Widgets/SaveImage.h"

namespace {

int s_lastShot = 0;

engine::ImageCache& cache() {
    return *engine::ImageCache::getInstance();
}

// Runs `step` at once when no picture is on its way, and otherwise once none is, without holding a frame meanwhile.
void afterDecoding(std::function<void()> step) {
    cache().whenNoneOnItsWay(std::move(step));
}

}  // namespace

ShareImageLayer::ShareImageLayer() {
    setTouchEnabled(true);
    setKeyEnabled(true);
}

void ShareImageLayer::showWithPreview(ShareImageJob job, const SocialPlatforms& platforms, Event<bool> finishEvent) {
    const SharePreview::Offer offer{
        .platforms = platforms,
        .buttonsClickIn = job.buttonsClickIn,
        .onPick = [this, finishEvent](SocialPlatform platform) { onCaptureScreenshot(platform, finishEvent); },
        .onClose = [this] { hide(); }};
    // m_saved and m_path are read when this runs, not when it is made; the shot fills them in
    // between.
    show(std::move(job), [this, offer] {
        add(make<SharePreview>(engine::SpriteFrame{m_saved, {{}, m_saved->size()}, engine::PictureName(m_path)},
                               offer));
    });
}

void ShareImageLayer::showAndSend(ShareImageJob job, SocialPlatform platform, Event<bool> finishEvent) {
    show(std::move(job), [this, platform, finishEvent] { onCaptureScreenshot(platform, finishEvent); });
}

void ShareImageLayer::show(ShareImageJob job, std::function<void()> onTaken) {
    if (getParent()) return;
    runningScene()->add(this, {.z = engine::kTopZ});
    m_shot = ++s_lastShot;
    m_target = job.target;
    m_onTaken = std::move(onTaken);
    m_saved.reset();
    // Pictures still on their way, such as those of a target built in this frame, come in before the shot is taken.
    afterDecoding(guarded([this, job = std::move(job), shot = m_shot] {
        if (shot == m_shot && getParent()) takeShot(job);
    }));
}

void ShareImageLayer::takeShot(const ShareImageJob& job) {
    m_onShot = job.onShot;
    if (m_onShot) m_onShot(ShareShot::SHOT_BEFORE);
    const Node& subject = m_target ? *m_target : *runningScene();
    const auto picture = make<Node>(subject.getSize());
    {
        // The deferral covers the composing alone. The images are awaited below, before the
        // picture is drawn.
        const engine::ImageCache::Deferral posterPictures;
        job.compose(*picture, subject);
    }
    if (job.flashes) {
        m_isFlashing = true;
        const auto onFlashed = [this] {
            m_isFlashing = false;
            offerWhenReady();
        };
        add(make<ColorLayer>(Colors::White))->run(act::sequence(act::fadeOut(1), act::call(onFlashed)));
    }
    afterDecoding(guarded([this, picture, shot = m_shot] {
        if (shot == m_shot && getParent()) save(picture);
    }));
}

// The picture is drawn here; the file is encoded, and read back for the preview, on a thread of its own.
void ShareImageLayer::save(const RefPtr<Node>& picture) {
    const engine::ImagePtr image = engine::renderToImage(*picture, picture->getSize());
    if (!image) return hide();
    m_path = SaveImage::screenshotPath();
    // The mark is taken here, so that a stepped run cannot step past the job before its thread begins.
    auto work = std::make_unique<engine::BackgroundWork>();
    // The thread gets copies and never touches the layer's members. Assigning to m_encoder joins
    // an earlier thread that is still encoding.
    m_encoder = std::jthread([image, format = engine::Image::formatOf(m_path), shot = m_shot, work = std::move(work)] {
        auto bytes = image->encode(format);
        auto readBack = bytes ? engine::Image::decode(*bytes) : nullptr;
        engine::MainQueue::post([shot, bytes = std::move(bytes), readBack = std::move(readBack)]() mutable {
            if (hasInstance()) getInstance()->onSaved(shot, std::move(bytes), std::move(readBack));
        });
    });
}

void ShareImageLayer::onSaved(int shot, std::optional<std::string> bytes, engine::ImagePtr readBack) {
    // This check precedes the writing, so an abandoned shot cannot overwrite the file of a newer
    // one.
    if (shot != m_shot || !getParent()) return;
    if (!bytes || !readBack || !engine::Image::saveEncoded(m_path, *bytes)) {
        engine::log("ShareImageLayer::onSaved >>> no picture could be written");
        return hide();
    }
    // The path is reused, so an image cached under it would be that of an earlier shot.
    cache().remove(m_path);
    m_saved = std::move(readBack);
    offerWhenReady();
}

void ShareImageLayer::offerWhenReady() {
    if (m_isFlashing || !m_saved) return;
    removeAllChildren();
    endShot();
    // The member is emptied before the call, because sending leads to hide(), which would
    // otherwise clear the function while it runs.
    if (const auto onTaken = std::exchange(m_onTaken, {})) onTaken();
}

void ShareImageLayer::endShot() {
    // Both offerWhenReady() and hide() come here; the exchange keeps SHOT_AFTER from being sent
    // twice.
    if (const auto onShot = std::exchange(m_onShot, {})) onShot(ShareShot::SHOT_AFTER);
    m_target.reset();
}

void ShareImageLayer::onCaptureScreenshot(SocialPlatform platform, Event<bool> finishEvent) {
    // hide() leaves m_path set for the call below.
    hide();
    PlatformFunction::shareImage(platform, m_path, finishEvent);
}

void ShareImageLayer::hide() {
    removeFromParent();
    removeAllChildren();
    m_isFlashing = false;
    m_onTaken = {};
    m_saved.reset();
    endShot();
}

bool ShareImageLayer::onKeyReleased(Key key) {
    if (key != Key::Back) return false;
    hide();
    return true;
}
