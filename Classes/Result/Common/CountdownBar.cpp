/*
 * Counts down to the next hand once a second and lets the player start it sooner. Both ways out
 * use m_seconds: the timer runs it below 0 and calls m_onEnd, while the button reports what is
 * left.
 */
#include "Result/Common/CountdownBar.h"

#include "Result/Common/ResultParts.h"
#include "Shared/Events/ResultEvents.h"

CountdownBar::CountdownBar(const std::string& caption, int seconds, std::function<void()> onEnd)
    : NineSlice("bg/bg_result_green_bottom.png", Size{1280, 97}), m_seconds(seconds), m_onEnd(std::move(onEnd)) {
    place({.at = WindowUtil::sizeDevice.at(Anchor::Bottom), .anchor = Anchor::Bottom, .scale = WindowUtil::scaleFit});
    add(bitmapLabel(caption, "fonts/common_fnt_2.fnt"), {.at = {820, 49.5}, .anchor = Anchor::Right, .scale = 1.2f});
    m_number = add(bitmapLabel(std::to_string(seconds), "fonts/common_fnt_7.fnt"),
                   {.at = {840, 49.5}, .anchor = Anchor::Left, .scale = 1.5f});
    add(labelButton(LabelButtonStyle::BorderYellow, "立即开始", 220, [this] { onStartClick(); }),
        {.at = {getWidth() - 30, getHeight() / 2}, .anchor = Anchor::Right});
}

void CountdownBar::reportTimeLeft(bool started) const {
    if (m_seconds > 0) dispatchEvent(NTF_TIME_RESULT, {m_seconds, started});
}

void CountdownBar::onContinueTip() {
    // From 3 the bar shows 2, 1 and 0, and the fourth tick ends it at -1.
    if (--m_seconds >= 0) return m_number->setText(std::to_string(m_seconds));
    // Stopped before the callback, which may remove the bar.
    unTick(&CountdownBar::onContinueTip);
    m_onEnd();
}

void CountdownBar::onStartClick() const {
    result::askForNextHand();
    // The time left is reported before the result is told to go.
    reportTimeLeft(true);
    dispatchEvent(NTF_REMOVE_RESULT);
}
