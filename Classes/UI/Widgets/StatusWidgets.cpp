/*
 * Shows the battery's charge and the local time, each read once on construction and again on a
 * tick that starts when the widget enters the scene. The first reading means that neither appears
 * empty while it waits for a tick.
 */
#include "UI/Widgets/StatusWidgets.h"

#include "App/Util/PlatformFunction.h"
#include "App/Util/TimeUtil.h"
#include "Engine/Core/Format.h"
#include "UI/Palette.h"

namespace {

constexpr float kRefreshInterval = 60;
// The charge, in percent, from which each bar shows.
constexpr std::array kBarLevels{10, 35, 60, 85};

}  // namespace

Battery::Battery() {
    add(sprite("icon/icon_battery_side.png"), {.anchor = Anchor::Left});
    constexpr auto kBarImage = "icon/icon_battery_level.png";
    // Rounding down keeps the bars a whole number of units apart: an image 5.5 wide gives a step
    // of 7.
    const float step = std::floor(imageSize(kBarImage).width + 2);
    for (std::size_t i = 0; i < kBarLevels.size(); ++i) {
        m_bars.push_back(add(sprite(kBarImage), {.at = {9 + i * step, 0}}));
    }
    onUpdateTime();
}

void Battery::onEnter() {
    tick(&Battery::onUpdateTime, kRefreshInterval);
}

void Battery::onUpdateTime() {
    const float level = PlatformFunction::getBatteryLevel();
    // A charge of 60 shows three bars, as each level counts from its own value on; below 10 none
    // shows.
    for (std::size_t i = 0; i < m_bars.size(); ++i) m_bars[i]->setVisible(level >= kBarLevels[i]);
}

CurrentTime::CurrentTime(float fontSize) : m_label(add(label("", fontSize, Palette::Jade))) {
    onUpdate();
}

void CurrentTime::onEnter() {
    tick(&CurrentTime::onUpdate, kRefreshInterval);
}

void CurrentTime::onUpdate() {
    const std::tm now = util::TimeUtil::GetLocalTM(util::TimeUtil::SecondToNow());
    // Hours run from 00 to 23 and both parts have two digits, as in "09:05".
    m_label->setText(engine::format("%02d:%02d", now.tm_hour, now.tm_min));
}
