#pragma once

#include "App/Framework/View.h"

// A turning spinner above everything else, which keeps the back key from the screen.
class SpinnerOverlay : public Layer {
public:
    bool isUp() const { return getParent() != nullptr; }

protected:
    SpinnerOverlay();

    void putUp();
    Node* spinner() const { return m_spinner; }
    bool onKeyReleased(Key key) override { return key == Key::Back; }

private:
    void turn();

    Node* m_spinner;
};

// The spinner that also swallows every touch. Most callers want the short forms in Waiting.h.
class WaitingLayer : public SpinnerOverlay {
public:
    static WaitingLayer* sharedInstance();

    WaitingLayer();

    // Replaces the time-out of an earlier show.
    void show(float timeout = 0, std::function<void()> onTimeout = {}, bool isSpinnerVisible = true);
    void hide();

protected:
    bool onTouchBegan(const Touch&) override { return true; }
    void onExit() override;

private:
    void onTimeout();

    std::function<void()> m_onTimeout;
};

// The spinner that lets touches through.
class LoadingLayer : public SpinnerOverlay {
public:
    static LoadingLayer* sharedInstance();

    void show(float yOffset = 0);
    void hide() { removeFromParent(); }
};
