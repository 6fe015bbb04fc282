/*
 * Puts a turning spinner on top of the running scene. Having a parent is what counts as being up,
 * so showing adds the layer and hiding removes it. WaitingLayer adds a time-out that runs once and
 * is disarmed in onExit().
 */
#include "UI/Overlays/WaitingLayer.h"

namespace {
constexpr float kDegreesPerFrame = 6;
}

SpinnerOverlay::SpinnerOverlay()
    : m_spinner(
          add(sprite("bg/bg_loading.png"), {.at = WindowUtil::sizeDevice.center(), .scale = WindowUtil::scaleFit})) {
    setKeyEnabled(true);
}

void SpinnerOverlay::putUp() {
    runningScene()->add(this, {.z = engine::kTopZ});
    tick(&SpinnerOverlay::turn, 0);
}

void SpinnerOverlay::turn() {
    // The remainder keeps the angle below a full turn: 354 + 6 becomes 0.
    m_spinner->setRotation(std::fmod(m_spinner->getRotation() + kDegreesPerFrame, 360.0f));
}

WaitingLayer* WaitingLayer::sharedInstance() {
    return Singleton<WaitingLayer>::getInstance();
}

WaitingLayer::WaitingLayer() {
    setTouchEnabled(true);
}

void WaitingLayer::show(float timeout, std::function<void()> onTimeout, bool isSpinnerVisible) {
    spinner()->setVisible(isSpinnerVisible);
    // Leaving the scene runs onExit(), which drops the earlier time-out before a new one is armed.
    if (isUp()) hide();
    putUp();
    // A time-out needs both a positive time and a callback; otherwise the layer just stays up
    // until it is hidden.
    if (timeout <= 0 || !onTimeout) return;
    m_onTimeout = std::move(onTimeout);
    tickOnce(&WaitingLayer::onTimeout, timeout);
}

void WaitingLayer::hide() {
    spinner()->setVisible(true);
    removeFromParent();
}

void WaitingLayer::onExit() {
    spinner()->setVisible(true);
    unTick(&WaitingLayer::onTimeout);
    m_onTimeout = nullptr;
}

// Disarmed before the call, since the callback may hide the layer or show it with a new time-out.
void WaitingLayer::onTimeout() {
    if (const auto callback = std::exchange(m_onTimeout, nullptr)) callback();
}

LoadingLayer* LoadingLayer::sharedInstance() {
    return Singleton<LoadingLayer>::getInstance();
}

void LoadingLayer::show(float yOffset) {
    spinner()->setPosition(WindowUtil::sizeDevice.center() + Vec2{0, yOffset});
    putUp();
}
