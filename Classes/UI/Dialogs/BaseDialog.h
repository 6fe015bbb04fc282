#pragma once

#include "UI/Overlays/ModalLayer.h"
#include "UI/Overlays/ShownWhenDecoded.h"

// The base of every dialog: it dims the screen and shows a centred container, scaled to fit the window, that fades in.
// The close button, a tap outside the container and the back key close it; each can be switched off. It shows itself
// once the pictures that it asked for as it was built are decoded.
//
//     HelpDialog::HelpDialog() {
//         initBg(kSmallBg, {660, 390});
//         initStripeTitle("帮助", 50, 30, Palette::DarkRed);
//         container()->add(label(text, 28, Palette::Brown), {.at = {330, 200}});
//     }
class BaseDialog : public util::ModalLayer {
public:
    static constexpr auto kSmallBg = "bg/bg_dialog_small.png";
    static constexpr auto kBigBg = "bg/bg_dialog_big.png";

    explicit BaseDialog(Color dim = kDim) : BaseDialog(dim, windowSize()) {}
    BaseDialog(Color dim, Size size);

    // A disabled back key goes on to whatever lies below.
    void setKeyBackEnable(bool enable) { setKeyEnabled(enable); }
    void setCloseMenuEnable(bool enable);
    void setTouchBlankEnable(bool enable) { m_touchBlankEnable = enable; }
    void setEnterAnimation(bool enable) { m_enterAnimation = enable; }

    // A toast in the middle of the screen.
    static void tip(const std::string& text) { toast(text); }

protected:
    // Both set the container's size and bring the close button. The second is the large decorated frame.
    void initBg(const std::string& image, Size size);
    void initWidgetBg(Size size);

    // Offsets are measured down from the container's top edge.
    Label* initTitle(const std::string& text, float offset, float fontSize, Color color, bool outline = false);
    Label* initStripeTitle(const std::string& text, float offset, float fontSize, Color color, bool outline = false);
    Label* initWidgetTitle(const std::string& text, const std::string& fontFile);
    void initLine(Size size, float offset, const std::string& image);

    void setContainerSize(Size size);
    void setContainerScale(float scale) { m_container->setScale(scale); }
    void installCloseMenu();
    void updatePos(bool isTitleAtTop);

    // The dialog's content goes in here.
    Node* container() const { return m_container; }
    Size containerSize() const { return m_container->getSize(); }
    float containerWidth() const { return m_container->getWidth(); }
    float containerHeight() const { return m_container->getHeight(); }
    float containerScale() const { return m_container->getScale(); }
    Node* bgNode() const { return m_bgNode; }
    Node* titleNode() const { return m_titleNode; }
    Node* lineNode() const { return m_lineNode; }
    // Null until there is a background.
    Button* closeButton() const { return m_closeButton; }

    // The close button and a blank tap: clicks and removes the dialog.
    virtual void onClose();
    virtual void onTouchBlank();
    // Removes the dialog without a sound, and not through onClose().
    virtual void onPressKeyBack() { removeFromParent(); }
    virtual void enterSceneAnimation();
    // Each time the dialog comes onto the scene and shows.
    virtual void onShown() {}

    void onEnter() final;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool onKeyReleased(Key key) override;

private:
    bool isInContainer(const Touch& touch) const;

    ShownWhenDecoded m_shown;

    RefPtr<Node> m_container, m_bgNode, m_titleNode, m_lineNode;
    RefPtr<Button> m_closeButton;
    float m_titleOffset = 0;
    float m_lineOffset = 0;
    bool m_closeMenuEnable = true;
    bool m_touchBlankEnable = true;
    bool m_enterAnimation = true;
    bool m_touchBeganInside = false;
};
