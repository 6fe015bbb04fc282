/*
 * Assembles nine-slice skins, sprites and labels into nodes and turns those nodes into buttons.
 * The push button keeps one skin with its text and lays a hidden dark copy of the skin over it,
 * while an image button gets a separate node for each state. darkened() and grayed() change a node
 * in place, so the helpers pass around a function that builds a fresh look at each call.
 * darkeningButton() calls it for the normal and the pressed state, and lookButton() once more for
 * the disabled one.
 */
#include "UI/Buttons/LabelButton.h"

#include "UI/Palette.h"

namespace {

constexpr int kTextZ = 5;
constexpr float kKerning = 1;

// The height comes from the style and the width from the caller: BorderGreen at width 300 gives a
// skin of 300 x 87.
RefPtr<NineSlice> createSkin(const LabelButtonScale9Definition& skin, float width) {
    return nineSlice(skin.image, Size{width, skin.size.height}, skin.capInsets);
}

RefPtr<Label> createBitmapLabel(const std::string& text, const std::string& font, float scale) {
    const auto made = bitmapLabel(text, font, kKerning);
    made->setScale(scale);
    return made;
}

RefPtr<Label> createLabel(const std::string& text, const LabelButtonTextDefinition& look,
                          LabelButtonFontType fontType) {
    if (fontType == LabelButtonFontType::System) return label(text, look.systemFontSize);
    return createBitmapLabel(text, look.bitmapFont, look.bitmapScale);
}

// Unlike createSkin(), this reads the height from the picture itself and passes no cap insets.
RefPtr<NineSlice> stretched(const std::string& image, float width) {
    return nineSlice(image, Size{width, imageSize(image).height});
}

// Cascading goes on before the colour, so that the colour also reaches the children, such as a
// text on a skin. The node itself is changed and handed back, so it must not serve another state
// as well.
RefPtr<Node> darkened(const RefPtr<Node>& look) {
    EffectUtil::setEnableRecursiveCascading(look, true);
    look->setColor(Palette::Pressed);
    return look;
}

RefPtr<Node> grayed(const RefPtr<Node>& look) {
    ColorUtil::gray(look);
    return look;
}

// Both looks are made before this returns and `makeLook` is not kept, so callers may pass lambdas
// that capture their arguments by reference.
RefPtr<ImageButton> darkeningButton(const std::function<RefPtr<Node>()>& makeLook, Button::Callback onClick) {
    return LabelButton::createClickedGrayButtonBySprite(makeLook(), makeLook(), std::move(onClick));
}

RefPtr<Node> link(const std::string& text, Color color, float fontSize, LinkLook look) {
    const auto words = label(text, fontSize, color);
    if (look.skewed) words->setSkew(8);
    if (look.outline) words->setOutline(color, 1);

    // The holder is 2 points taller than the words, which leaves a strip for the underline. Words
    // 30 high give a holder of 32 and a middle at 17, so they span 2 to 32 and the line fills 0 to
    // 2.
    const auto holder = make<Node>(words->getSize() + Size{0, 2});
    holder->add(words, {.at = {0, holder->getHeight() / 2 + 1}, .anchor = Anchor::Left});
    holder->add(nineSlice("bg/bg_fefeff.png", Size{words->getWidth(), 2}),
                {.anchor = Anchor::BottomLeft, .color = color});
    return holder;
}

RefPtr<Node> iconAndText(const IconButtonLook& look) {
    const auto background = nineSlice(look.background, look.size, look.capInsets);
    const auto* icon =
        background->add(sprite(look.icon), {.at = look.size.center() + look.iconOffset, .scale = look.iconScale});
    // A copy, so that the new size does not touch the shared style table. The size counts for the
    // system font alone; a bitmap text keeps the font and scale of its style.
    LabelButtonTextDefinition textLook = definitionOf(look.style).text;
    textLook.systemFontSize = 25;
    // The text starts 14 points after half the icon's width, counted from the icon's x: an icon 40
    // wide at x 50 puts the text's left edge at 84.
    background
        ->add(createLabel(look.text, textLook, look.fontType),
              {.at = {icon->getX() + icon->getWidth() / 2 + 14, look.size.height / 2}, .anchor = Anchor::Left})
        ->setAlignment(TextAlign::Left);
    return background;
}

}  // namespace

LabelButton::LabelButton(LabelButtonStyle style, const std::string& text, float width, Callback onClick,
                         LabelButtonFontType fontType)
    : Button(std::move(onClick)) {
    const auto& [skinLook, textLook] = definitionOf(style);
    auto* skin = add(createSkin(skinLook, width), {.anchor = Anchor::BottomLeft});
    // The offset moves the text off the skin's middle. SpecialYellow at width 298 is 117 high, so
    // its text sits at (149, 58.5 + 10), that is (149, 68.5).
    m_label =
        skin->add(createLabel(text, textLook, fontType), {.at = skin->getCenter() + skinLook.textOffset, .z = kTextZ});
    // The same skin in black at about half opacity (128 of 255), so the shade has the outline of
    // the button. It is added after the skin, text included, and stays hidden until updateLook()
    // finds the button selected.
    m_pressedCover = add(createSkin(skinLook, width),
                         {.anchor = Anchor::BottomLeft, .color = Colors::Black, .opacity = 128, .visible = false});
    setSize(skin->getSize());
    setCascade(true);
}

RefPtr<ImageButton> LabelButton::createClickedGrayButton(const std::string& image, Callback onClick,
                                                         TouchSize touchSize) {
    return darkeningButton([&] { return touchablePicture(image, touchSize); }, std::move(onClick));
}

// `normal` and `pressed` must be two separate nodes: the pressed one is darkened in place, and a
// shared node would leave the normal state dark too.
RefPtr<ImageButton> LabelButton::createClickedGrayButtonBySprite(const RefPtr<Node>& normal,
                                                                 const RefPtr<Node>& pressed, Callback onClick) {
    EffectUtil::setEnableRecursiveCascading(normal, true);
    return make<ImageButton>(normal, darkened(pressed), std::move(onClick));
}

RefPtr<ImageButton> LabelButton::createNormalClickDiffButton(const std::string& normal, const std::string& pressed,
                                                             Callback onClick) {
    return imageButton(normal, pressed, std::move(onClick));
}

RefPtr<ImageButton> LabelButton::createResButton(const std::string& background, const std::string& foreground,
                                                 Callback onClick) {
    return lookButton([&] { return createResSprite(background, foreground); }, std::move(onClick));
}

// The normal and the pressed look are built alike, so this button does not darken while it is held
// down. A third copy is grayed for the disabled state.
RefPtr<ImageButton> LabelButton::createDisabledButton(LabelButtonStyle style, const std::string& text, float width,
                                                      Callback onClick, LabelButtonFontType fontType) {
    const auto makeLook = [&]() -> RefPtr<Node> {
        if (fontType == LabelButtonFontType::Bitmap) return createBMFontSprite(style, text, width);
        const LabelButtonDefinition& look = definitionOf(style);
        // White as a tint leaves the picture's own colours as they are, and also makes the text
        // white.
        return createButtonSprite(look.skin.image, text, width, look.text.systemFontSize, Colors::White);
    };
    return make<ImageButton>(makeLook(), makeLook(), std::move(onClick), grayed(makeLook()));
}

RefPtr<ImageButton> LabelButton::createLabelButton(const std::string& text, Callback onClick, Color color,
                                                   float fontSize, LinkLook look) {
    return darkeningButton([&] { return link(text, color, fontSize, look); }, std::move(onClick));
}

RefPtr<ImageButton> LabelButton::createTxtSpriteButton(const IconButtonLook& look, Callback onClick) {
    return darkeningButton([&] { return iconAndText(look); }, std::move(onClick));
}

RefPtr<Sprite> LabelButton::createResSprite(const std::string& background, const std::string& foreground) {
    if (background.empty() || foreground.empty()) return nullptr;
    const auto made = sprite(background);
    made->add(sprite(foreground), {.at = made->getCenter()});
    made->setCascade(true);
    return made;
}

// `color` tints the picture as well as the text. The text sits 3 points above the middle: on a
// picture 76 high its centre is at 41.
RefPtr<NineSlice> LabelButton::createButtonSprite(const std::string& image, const std::string& text, float width,
                                                  float fontSize, Color color) {
    const auto made = stretched(image, width);
    made->setColor(color);
    made->add(label(text, fontSize, color), {.at = made->getCenter() + Vec2{0, 3}, .z = kTextZ});
    return made;
}

// Takes the picture, font and bitmap scale from the style; the height still comes from the
// picture, and the text is centred without the style's offset.
RefPtr<NineSlice> LabelButton::createBMFontSprite(LabelButtonStyle style, const std::string& text, float width) {
    const auto& [skinLook, textLook] = definitionOf(style);
    return createBMFontSprite(skinLook.image, textLook.bitmapFont, text, width, textLook.bitmapScale);
}

RefPtr<NineSlice> LabelButton::createBMFontSprite(const std::string& image, const std::string& font,
                                                  const std::string& text, float width, float scale) {
    const auto made = stretched(image, width);
    made->add(createBitmapLabel(text, font, scale), {.at = made->getCenter(), .z = kTextZ});
    return made;
}

void LabelButton::addInnerResListOnSprite(Node* target, const std::vector<std::string>& images,
                                          const std::vector<Vec2>& points) {
    // Checked before the loop, so points[i] stays in range and a mismatch adds no picture at all,
    // not even the pairs that would match.
    if (images.size() != points.size()) return;
    for (std::size_t i = 0; i < images.size(); ++i) target->add(sprite(images[i]), {.at = points[i]});
}

RefPtr<Node> touchablePicture(const std::string& image, TouchSize touchSize) {
    const auto picture = sprite(image);
    // An enlarged 60 x 60 picture gets a holder of 90 x 90 with the picture centred at (45, 45),
    // which leaves 15 points free on each side.
    const auto holder = make<Node>(picture->getSize() + (touchSize == TouchSize::Enlarged ? Size{30, 30} : Size{}));
    holder->add(picture, {.at = holder->getCenter()});
    holder->setCascade(true);
    return holder;
}

RefPtr<ImageButton> lookButton(const std::function<RefPtr<Node>()>& makeLook, Button::Callback onClick) {
    const auto button = darkeningButton(makeLook, std::move(onClick));
    // The third call of `makeLook`: graying changes the node, so the disabled state cannot borrow
    // one of the two that the button already has.
    button->setDisabledLook(grayed(makeLook()));
    return button;
}
