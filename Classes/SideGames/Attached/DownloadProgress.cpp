/*
 * Draws a progress ring on a dark background with the percent as text, both set together by
 * setPercent.
 */
#include "SideGames/Attached/DownloadProgress.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Sprite.h"

namespace {

constexpr auto kBackground = "bg/bg_progress_black.png";
constexpr Color kPercentColor{163, 255, 233};
constexpr int kHiddenOpacity = 10;

}  // namespace

DownloadProgress::DownloadProgress() : Node(imageSize(kBackground)) {
    add(sprite(kBackground), {.anchor = Anchor::BottomLeft});
    m_timer = add(make<engine::RadialProgress>("bg/bg_progress_green.png"), {.anchor = Anchor::BottomLeft});
    m_percent = add(label("", 28, kPercentColor), {.at = getCenter()});
    // Comes last, as it writes to both the ring and the label. It replaces the empty text with
    // "0%".
    setPercent(0);
}

void DownloadProgress::setPercent(int percent) {
    m_timer->setPercent(static_cast<float>(percent));
    m_percent->setText(engine::format("%d%%", percent));
}

void DownloadProgress::hideProcessTimer() {
    // Dims the ring only; the background and the number keep their opacity.
    m_timer->setOpacity(kHiddenOpacity);
}
