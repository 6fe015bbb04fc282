/*
 * Shows short notices that come and go by themselves, singly or from a queue. A bubble starts its
 * whole run of actions on entering the scene and reports its end through a callback. CommonPop
 * uses that callback to drop the finished text and show the next.
 */
#include "UI/Widgets/NoticeBubble.h"

#include "UI/Palette.h"

NoticeBubble::NoticeBubble(const std::string& text, Tail tail, std::function<void()> onGone)
    : m_onGone(std::move(onGone)) {
    constexpr auto kSkin = "bet/bg_pop_black.png";
    const Size skin = imageSize(kSkin);
    const auto line = label(text, 26, Palette::Yellow);
    setSize({std::max(92.f, line->getWidth()) + 37, skin.height});
    // Lets the fades, which run on this node, reach the background and the text.
    setCascadeOpacity(true);

    add(nineSlice(kSkin, getSize(), {(skin.width - 7) / 2 - 1, skin.height / 2 - 1, 3, 3}), {.at = getCenter()})
        ->setFlippedY(tail == Tail::Up);
    add(line, {.at = getCenter() - Vec2{3, 0}});
}

void NoticeBubble::onEnter() {
    // The position is in the parent's units, so the distance follows the bubble's own scale: at
    // scale 0.5 it starts 6 lower instead of 12.
    const Vec2 rise{0, 12 * getScale()};
    place({.at = getPosition() - rise, .opacity = 0});
    const auto leave = [this] {
        removeFromParent();
        if (m_onGone) m_onGone();
    };
    run(act::sequence(act::spawn(act::fadeIn(0.2f), act::moveBy(0.2f, rise)), act::delay(3), act::fadeOut(0.1f),
                      act::call(leave)));
}

void CommonPop::pop(const std::string& text) {
    if (text.empty()) return;
    m_queue.push_back(text);
    // A size of 1 means nothing was on screen. Otherwise the bubble now showing leads on to this
    // text when it goes.
    if (m_queue.size() == 1) popAction();
}

void CommonPop::popAction() {
    const auto showNext = [this] {
        m_queue.pop_front();
        if (!m_queue.empty()) popAction();
    };
    add(make<NoticeBubble>(m_queue.front(), NoticeBubble::Tail::Up, showNext), {.anchor = Anchor::BottomRight});
}
