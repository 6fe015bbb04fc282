#pragma once

#include "App/Framework/View.h"
#include "UI/Buttons/LabelButtonStyle.h"

// How far a button takes touches: on its picture, or 15 points beyond it on every side.
enum class TouchSize { Exact, Enlarged };

// The look of a button with an icon and, to the right of it, a text.
struct IconButtonLook {
    std::string background;
    std::string icon;
    Rect capInsets;
    Size size;
    std::string text;
    Vec2 iconOffset;  // From the button's middle.
    float iconScale = 1;
    LabelButtonFontType fontType = LabelButtonFontType::Bitmap;
    LabelButtonStyle style = LabelButtonStyle::BorderGreenM;  // Chooses the bitmap font.
};

struct LinkLook {
    bool skewed = false;
    bool outline = false;
};

// The standard push button: a skin stretched to a width, with a text, darkened while it is held down. The static
// functions make the other buttons that the screens share. None of them plays a sound; see withClick().
class LabelButton : public Button {
public:
    LabelButton(LabelButtonStyle style, const std::string& text, float width, Callback onClick,
                LabelButtonFontType fontType = LabelButtonFontType::Bitmap);

    void setLabelString(const std::string& text) { m_label->setText(text); }
    void setLabelScale(float scale) { m_label->setScale(scale); }

    // A picture that darkens while it is held down.
    static RefPtr<ImageButton> createClickedGrayButton(const std::string& image, Callback onClick,
                                                       TouchSize touchSize = TouchSize::Exact);
    // The same of two nodes that look alike.
    static RefPtr<ImageButton> createClickedGrayButtonBySprite(const RefPtr<Node>& normal, const RefPtr<Node>& pressed,
                                                               Callback onClick);
    static RefPtr<ImageButton> createNormalClickDiffButton(const std::string& normal, const std::string& pressed,
                                                           Callback onClick);
    // A picture on a picture, gray while disabled.
    static RefPtr<ImageButton> createResButton(const std::string& background, const std::string& foreground,
                                               Callback onClick);
    // A styled button that is gray while disabled. It starts enabled.
    static RefPtr<ImageButton> createDisabledButton(LabelButtonStyle style, const std::string& text, float width,
                                                    Callback onClick,
                                                    LabelButtonFontType fontType = LabelButtonFontType::Bitmap);
    // An underlined text.
    static RefPtr<ImageButton> createLabelButton(const std::string& text, Callback onClick, Color color, float fontSize,
                                                 LinkLook look = {});
    static RefPtr<ImageButton> createTxtSpriteButton(const IconButtonLook& look, Callback onClick);

    // Null when either name is empty.
    static RefPtr<Sprite> createResSprite(const std::string& background, const std::string& foreground);
    static RefPtr<NineSlice> createButtonSprite(const std::string& image, const std::string& text, float width,
                                                float fontSize, Color color);
    static RefPtr<NineSlice> createBMFontSprite(LabelButtonStyle style, const std::string& text, float width);
    static RefPtr<NineSlice> createBMFontSprite(const std::string& image, const std::string& font,
                                                const std::string& text, float width, float scale);
    // Does nothing unless the two lists are equally long.
    static void addInnerResListOnSprite(Node* target, const std::vector<std::string>& images,
                                        const std::vector<Vec2>& points);

protected:
    void updateLook() override { m_pressedCover->setVisible(isSelected()); }

private:
    Label* m_label;
    Node* m_pressedCover;
};

inline RefPtr<LabelButton> labelButton(LabelButtonStyle style, const std::string& text, float width,
                                       Button::Callback onClick,
                                       LabelButtonFontType fontType = LabelButtonFontType::Bitmap) {
    return make<LabelButton>(style, text, width, std::move(onClick), fontType);
}

// The short form of LabelButton::createClickedGrayButton.
inline RefPtr<ImageButton> pictureButton(const std::string& image, Button::Callback onClick,
                                         TouchSize touchSize = TouchSize::Exact) {
    return LabelButton::createClickedGrayButton(image, std::move(onClick), touchSize);
}

// A picture in the middle of a node as large as the touch area that it is to have.
RefPtr<Node> touchablePicture(const std::string& image, TouchSize touchSize);

// A button of any look: `makeLook` is called once for each state, darkened while held down and gray while disabled.
RefPtr<ImageButton> lookButton(const std::function<RefPtr<Node>()>& makeLook, Button::Callback onClick);
