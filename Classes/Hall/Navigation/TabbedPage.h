#pragma once

#include "UI/Overlays/ModalLayer.h"
#include "UI/Overlays/ShownWhenDecoded.h"

// A full-screen page with a row of tabs that slides in over the hall once its pictures are decoded. The back arrow and
// the back key slide it out again; then it sends the event with which its mediator removes it.
class TabbedPage : public util::ModalLayer {
protected:
    explicit TabbedPage(Event<> removeEvent);

    // Tabs are numbered in the order of adding. Only the selected tab's content is on the scene.
    void addTab(const std::string& caption, float x, const RefPtr<Node>& content);
    void addBackButton(Vec2 at, Vec2 anchor);
    // Ignores a number without a tab.
    void selectTab(int index);

    void onEnter() override {
        m_shown.enter(*this, [this] { doMoveToScene(); });
    }
    bool onKeyReleased(Key key) override;

private:
    struct Tab {
        Button* button;
        RefPtr<Node> content;
    };

    void doMoveToScene();
    void doBackToScene();

    ShownWhenDecoded m_shown;
    Event<> m_removeEvent;
    Node* m_frame;
    std::vector<Tab> m_tabs;
    bool m_isLeaving = false;
};

// A height inside a page's content, which is scaled to fit: it stretches with a window that is taller than the design.
inline float tall(float height) {
    return height * WindowUtil::scaleY / WindowUtil::scaleFit;
}
