/*
 * Follows a scroll view by polling its offset on a tick, with no callbacks from the view. Each
 * tick first refits the thumb if the content's length has changed, then shows or hides it, and
 * last places it from the offset. Offsets run from the negative minimum, where the start of the
 * content is in view, up to 0 at its end; beyond these the content is being pulled.
 */
#include "UI/Widgets/SlideModule.h"

namespace {

constexpr float kUnit = 60;
constexpr float kMinThumb = 150;
constexpr int kIdleTicksToHide = 5;

RefPtr<Node> createTrack(const std::string& image, float length) {
    if (image.empty()) return make<Node>(Size{1, length});
    return nineSlice(image, Size{imageSize(image).width, length});
}

// With a minimum of -200, an offset of -50 gives 0.25. The two tests before the division also
// cover a minimum of 0, so nothing is divided by zero.
float slideValue(float offset, float minOffset) {
    if (offset >= 0) return 0;
    return offset <= minOffset ? 1 : offset / minOffset;
}

}  // namespace

SlideModule::SlideModule(engine::ScrollView* view, const std::string& thumbImage, std::optional<float> length,
                         const std::string& trackImage)
    : m_view(view), m_trackLength(length.value_or(view->getHeight())), m_lastOffsetY(view->getOffset().y) {
    m_track = add(createTrack(trackImage, m_trackLength), {.anchor = Anchor::Center});
    m_thumb = m_track->add(nineSlice(thumbImage), {.at = m_track->getSize().at(Anchor::Top), .visible = false});
}

void SlideModule::setSlideView(float hidden, float unit, float maxThumb, float minThumb) {
    // The thumb shrinks as more is hidden: with unit 60, maximum 225 and minimum 150, 15 hidden
    // gives 225 / 1.25 = 180, while 300 hidden gives 37.5 and is raised to 150. A negative length
    // counts as 0 here, which keeps the divisor at 1 or more for a positive unit.
    setSlideByBlack(hidden, std::max(maxThumb / (std::max(hidden, 0.0f) / unit + 1), minThumb));
}

void SlideModule::setSlideByBlack(float hidden, float thumbLength) {
    m_fitsItself = false;
    m_isActive = hidden >= 0;
    m_thumbLength = m_isActive ? thumbLength : 0;
    m_thumb->setSize({m_thumb->getWidth(), m_thumbLength});
    m_thumb->place({.at = {m_track->getWidth() / 2, m_trackLength - m_thumbLength / 2}, .anchor = Anchor::Center});
}

void SlideModule::setSlideValue(float value) {
    // The anchor slides along the thumb with the value, so that at either end the thumb touches the end of the track.
    m_thumb->place({.at = {m_track->getWidth() / 2, value * m_trackLength}, .anchor = {0.5f, value}});

    // Pulling past an end shortens the thumb by the distance pulled: at length 150 and minimum
    // -200, an offset of -230 leaves 120. At a sixth of the full length or less the last size is
    // kept, so the thumb never shrinks away.
    float length = m_thumbLength;
    if (value == 0) length -= m_view->getOffset().y;
    if (value == 1) length -= m_view->getMinOffset().y - m_view->getOffset().y;
    if (length > m_thumbLength / 6) m_thumb->setSize({m_thumb->getWidth(), length});
}

void SlideModule::setBlockVisable(bool show) {
    // Called on every tick of a movement, so a repeat must not start the fade-in again.
    if (show && m_isThumbShown) return;
    m_isThumbShown = show;
    // A fade-out still under way would otherwise go on to hide the thumb that is being shown.
    m_thumb->stopAllActions();
    if (show) m_thumb->place({.opacity = 0, .visible = true});
    m_thumb->run(show ? act::fadeIn(0.1f) : act::sequence(act::fadeOut(0.2f), act::hide()));
}

void SlideModule::onEnter() {
    // Scrolling done while this node was off the scene must not count as movement on the first
    // tick.
    m_lastOffsetY = m_view->getOffset().y;
    tick(&SlideModule::onUpdateTime, 0);
}

void SlideModule::onUpdateTime() {
    if (m_fitsItself) fitToContent();
    if (m_isActive) showWhileMoving();
    setSlideValue(slideValue(m_view->getOffset().y, m_view->getMinOffset().y));
}

void SlideModule::fitToContent() {
    const float hidden = -m_view->getMinOffset().y;
    // Nothing has been fitted at first, so the first tick always fits; after that only a changed
    // length does.
    if (std::exchange(m_fittedTo, hidden) == hidden) return;
    setSlideView(hidden, kUnit, m_view->getHeight() / 2, kMinThumb);
    // setSlideView() ends in setSlideByBlack(), which turns fitting off as for a caller's fixed
    // length, so it is turned on again here.
    m_fitsItself = true;
}

void SlideModule::showWhileMoving() {
    const float offset = m_view->getOffset().y;
    // The exchange stands first so that the offset is recorded during a drag too. A finger that
    // holds the content still keeps the thumb shown.
    if (std::exchange(m_lastOffsetY, offset) != offset || m_view->isDragging()) return setBlockVisable(true);

    if (m_idleTicks == kIdleTicksToHide) {
        // Hiding again would restart the fade before it could ever end.
        if (m_isThumbShown) setBlockVisable(false);
        m_idleTicks = 0;
    }
    ++m_idleTicks;
}
