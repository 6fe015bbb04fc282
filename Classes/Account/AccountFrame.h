#pragma once

#include "UI/Dialogs/BaseDialog.h"

struct FrameLayout {
    Size size;
    float titleOffset;
    float lineWidth;
};

inline constexpr FrameLayout kLoginFrame{{690, 528}, 50, 595};
inline constexpr FrameLayout kSecurityFrame{{685, 525}, 45, 600};

// The panel that all account dialogs share, on either dialog base: a red title over a brown line.
template <class Base>
class AccountFrame : public Base {
protected:
    static constexpr float kCaptionSize = 32;

    AccountFrame(const std::string& title, const FrameLayout& layout) {
        this->initBg(Base::kBigBg, layout.size);
        this->initTitle(title, layout.titleOffset, 36, Palette::DarkRed);
        this->initLine({layout.lineWidth, 10}, layout.titleOffset + 30, "bg/bg_brown_line.png");
    }

    float middle() const { return this->containerWidth() / 2; }
    float belowTop(float offset) const { return this->containerHeight() - offset; }

    // Both are placed by the middle of their left edge.
    Label* addCaption(const std::string& text, Vec2 at, float fontSize = kCaptionSize) {
        return addFromLeft(label(text, fontSize, Palette::Brown), at);
    }
    template <class T>
    T* addFromLeft(const RefPtr<T>& node, Vec2 at) {
        return this->container()->add(node, {.at = at, .anchor = Anchor::Left});
    }
    static Vec2 rightOf(const Node* node, float gap = 0) {
        return {node->getBoundingBox().right() + gap, node->getY()};
    }

    // A button that clicks, placed by the middle of its bottom edge.
    void addButton(LabelButtonStyle style, const std::string& text, float width, Vec2 at, Button::Callback action) {
        this->container()->add(labelButton(style, text, width, withClick(std::move(action))),
                               {.at = at, .anchor = Anchor::Bottom});
    }

    // What the close button and the back key come to.
    virtual void dismiss() { this->removeFromParent(); }

    void onClose() override {
        playClick();
        dismiss();
    }
    void onPressKeyBack() override { dismiss(); }
};
