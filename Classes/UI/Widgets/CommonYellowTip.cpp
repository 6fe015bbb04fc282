#include "UI/Widgets/CommonYellowTip.h"

#include "UI/Palette.h"

CommonYellowTip::CommonYellowTip(const std::string& text)
    : m_bubble(add(nineSlice("bg/bg_yellow_tip.png", {}, {25, 0, 1, 48}))),
      m_label(m_bubble->add(label("", 26, Palette::Brown))),
      m_arrow(add(sprite("bg/bg_yellow_arrow.png"), {.anchor = Anchor::Top})) {
    updateView(text);
}

void CommonYellowTip::updateView(const std::string& text) {
    constexpr float kShadow = 6;
    m_label->setText(text);
    setSize({m_label->getWidth() + 30, m_bubble->getHeight()});
    m_bubble->setSize(getSize());
    m_bubble->setPosition(getCenter());
    m_label->setPosition(getCenter() + Vec2{0, kShadow / 2});
    m_arrow->setPosition({getWidth() - 55, kShadow});
}
