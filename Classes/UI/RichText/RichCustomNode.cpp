/*
 * Builds one custom piece of a rich text from its picture and, for a player, an underlined name.
 * The highlight is a tint on the whole piece.
 */
#include "UI/RichText/RichCustomNode.h"

#include "UI/Palette.h"

RichCustomNode::RichCustomNode(const QYRICHTEXT& element)
    : m_customType(element.customType), m_addInfo(element.addInfo) {
    // Lets the tint of nodeHighlight() reach the picture, the name and the line.
    setCascadeColor(true);
    const bool hasPicture = !element.image.empty();
    if (hasPicture) setSize(add(sprite(element.image), {.anchor = Anchor::BottomLeft})->getSize());
    // Other types show their picture alone; their text is not drawn.
    if (m_customType != RICH_CUSTOM_TYPE::Player) return;

    const auto name = label(element.text, 26, element.color);
    // Without a picture the name gives the node its size, which the centring and the underline
    // below depend on.
    if (!hasPicture) setSize(name->getSize());
    add(name, {.at = getCenter()});
    add(nineSlice("bg/bg_fefeff.png", Size{getWidth(), 1}), {.at = {getWidth() / 2, 2}, .color = element.color});
}

void RichCustomNode::nodeHighlight() {
    setColor(Palette::Pressed);
}

void RichCustomNode::nodeUnhighlight() {
    setColor(Colors::White);
}

RefPtr<Node> richPicture(const std::string& image) {
    if (image.empty()) return nullptr;
    const auto picture = sprite(image);
    const auto holder = make<Node>(picture->getSize() + Size{5, 0});
    holder->add(picture, {.at = holder->getCenter() + Vec2{5, 4}});
    return holder;
}
