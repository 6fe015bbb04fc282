/*
 * Every update measures the new text first and derives the rest from it: with a text 200 wide, the
 * node and bubble become 230 wide and the arrow sits at x = 175.
 */
#include "UI/Widgets/CommonYellowTip.h"

#include "UI/Palette.h"

CommonYellowTip::CommonYellowTip(const std::string& text)
    : m_bubble(add(nineSlice("bg/bg_yellow_tip.png", {}, {25, 0, 1, 48}))),
      m_text(m_bubble->add(label("", 26, Palette::Brown))),
      m_arrow(add(sprite("bg/bg_yellow_arrow.png"), {.anchor = Anchor::Top})) {
    updateView(text);
}

void CommonYellowTip::updateView(const std::string& text) {
    m_text->setText(text);
    setSize({m_text->getWidth() + 30, m_bubble->getHeight()});
    m_bubble->setSize(getSize());
    m_bubble->setPosition(getCenter());
    m_text->setPosition(getCenter() + Vec2{0, 3});
    m_arrow->setPosition({getWidth() - 55, 6});
}
