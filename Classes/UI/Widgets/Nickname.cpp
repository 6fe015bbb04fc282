/*
 * Cuts a name to a width and fits the node, and the gray background if there is one, around the
 * result.
 */
#include "UI/Widgets/Nickname.h"

#include "App/Util/TextLayout.h"

Nickname::Nickname(const std::string& name, float fontSize, Background background, int maxCharacters)
    : m_fontSize(fontSize) {
    if (background == Background::Gray) {
        m_background = add(nineSlice("bg/bg_gray_round.png"), {.anchor = Anchor::BottomLeft});
    }
    m_label = add(label("", fontSize), {.anchor = Anchor::BottomLeft});
    update(name, maxCharacters);
}

void Nickname::update(const std::string& name, int maxCharacters) {
    // The font size never changes after construction, so the name and the limit together decide
    // the cut text, and an equal pair needs no new measuring.
    if (m_shown && m_shown->first == name && m_shown->second == maxCharacters) return;
    m_shown.emplace(name, maxCharacters);
    m_label->setText(getCertainWidthOmitText(name, m_fontSize, maxCharacters));
    if (!m_background) return setSize(m_label->getSize());
    // A label 100 wide gives a node 155 wide, with 35 free on the left and 20 on the right.
    setSize({m_label->getWidth() + 55, m_background->getHeight()});
    m_background->setSize(getSize());
    m_label->place({.at = {35, getHeight() / 2}, .anchor = Anchor::Left});
}
