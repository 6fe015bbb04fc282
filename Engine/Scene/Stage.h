#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Scene/InputRouter.h"

namespace engine {

// The one scene, the size of the window in which it plays, and its input. A platform feeds it and draws it.
class Stage : public Singleton<Stage> {
public:
    Stage();
    ~Stage();

    Node& scene() const { return *m_scene; }
    InputRouter& input() { return m_input; }

    // Set before anything is built; a window that is resized later only scales the picture. Until the platform tells
    // otherwise, the screen shows the scene a pixel a point.
    void setWindowSize(Size size);
    // The pixels that the platform shows the scene at, as a window that is resized scales it.
    void setShownPixels(Size pixels) const;

    // While paused the platform steps no frames, but input still arrives.
    void setPaused(bool paused) { m_isPaused = paused; }
    bool isPaused() const { return m_isPaused; }
    // Asks the platform to end the application after this frame.
    void quit() { m_wantsToQuit = true; }
    bool wantsToQuit() const { return m_wantsToQuit; }

    // Whether anything on screen has changed since the last call.
    static bool takeChanged();
    static void markChanged();
    // Draws the scene into that part of the canvas.
    void render(Canvas& canvas, const Rect& pixels) const;

private:
    RefPtr<Node> m_scene;
    InputRouter m_input;
    bool m_isPaused = false;
    bool m_wantsToQuit = false;
};

inline Node* runningScene() {
    return &Stage::getInstance()->scene();
}

inline Size windowSize() {
    return runningScene()->getSize();
}

// Draws a node, on the scene or not, as its parent would, into a new image of that size. Null for an empty size.
std::shared_ptr<Image> renderToImage(const Node& node, Size size);

}  // namespace engine
