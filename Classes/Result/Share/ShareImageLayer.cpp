#include "Result/Share/ShareImageLayer.h"

#include "App/Util/PlatformFunction.h"
#include "Result/Share/SharePreview.h"
#include "UI/Widgets/SaveImage.h"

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
    show(std::move(job), [this, offer] { add(make<SharePreview>(m_path, offer)); });
}

void ShareImageLayer::showAndSend(ShareImageJob job, SocialPlatform platform, Event<bool> finishEvent) {
    show(std::move(job), [this, platform, finishEvent] { onCaptureScreenshot(platform, finishEvent); });
}

void ShareImageLayer::show(ShareImageJob job, std::function<void()> onTaken) {
    if (getParent()) return;
    runningScene()->add(this, {.z = engine::kTopZ});
    m_target = job.target;
    m_onShot = job.onShot;
    if (m_onShot) m_onShot(ShareShot::SHOT_BEFORE);
    if (!onRender(job.compose)) return hide();

    const auto onDisplayEnd = [this, onTaken] {
        removeAllChildren();
        endShot();
        onTaken();
    };
    if (!job.flashes) return onDisplayEnd();
    add(make<ColorLayer>(Colors::White))->run(act::sequence(act::fadeOut(1), act::call(onDisplayEnd)));
}

bool ShareImageLayer::onRender(ShareImageJob::Composer compose) {
    const Node& subject = m_target ? *m_target : *runningScene();
    const auto picture = make<Node>(subject.getSize());
    compose(*picture, subject);
    m_path = SaveImage::writeScreenshot(*picture);
    return !m_path.empty();
}

void ShareImageLayer::endShot() {
    if (const auto onShot = std::exchange(m_onShot, {})) onShot(ShareShot::SHOT_AFTER);
    m_target.reset();
}

void ShareImageLayer::onCaptureScreenshot(SocialPlatform platform, Event<bool> finishEvent) {
    hide();
    PlatformFunction::shareImage(platform, m_path, finishEvent);
}

void ShareImageLayer::hide() {
    removeFromParent();
    removeAllChildren();
    endShot();
}

bool ShareImageLayer::onKeyReleased(Key key) {
    if (key != Key::Back) return false;
    hide();
    return true;
}
