/*
 * Lays out the hall's middle as a grid of buttons, with a count on each of the four play types,
 * and provides the bar that slides up over it. The buttons send menu clicks, and the bar sends an
 * event when it wants to be hidden; neither acts on them here. The count labels are kept in the
 * order in which their buttons were added, and updateOnlineCount relies on it.
 */
#include "Hall/PlayType/PlayTypeActivityLayer.h"

#include "Hall/Navigation/AnimatedButton.h"
#include "Shared/Events/HallEvents.h"

namespace {

constexpr float kBarHeight = 150;

Action slideTo(float y) {
    return act::moveTo(0.5f, {0, y}).eased(ease::in(0.5f));
}

}  // namespace

RoomSelectPanel::RoomSelectPanel() {
    const Size device = WindowUtil::sizeDevice;
    // Windows of 4:3 or taller have height to spare, so the second row moves down by 10.
    const float extraGap = device.height / device.width >= 0.75f ? 10 : 0;
    // Cells run from left to right in rows of three: cell 5 is column 2 of row 1, at x 604 and y
    // 178, or 168 with the extra gap.
    const auto addButton = [&](int cell, MENU menu, const char* image) {
        return add(pictureButton(image, [menu] { clickMenu(menu); }),
                   {.at = {302 * (cell % 3), 370 - cell / 3 * (192 + extraGap)}, .anchor = Anchor::TopLeft});
    };
    for (auto* button : {addButton(0, MENU::PlayRoreDi, "button/btn_classic.png"),
                         addButton(1, MENU::PlayErDingGuai, "button/btn_edg.png"),
                         addButton(2, MENU::PlaySanDingGuai, "button/btn_sdg.png"),
                         addButton(3, MENU::PlayZunyi, "button/btn_zyi.png")}) {
        m_counts.push_back(button->add(label("", 22), {.at = {112, 48}, .anchor = Anchor::Left}));
    }

    // Takes the place of cell 4, between the fourth play type and the button for more.
    auto* tournaments =
        add(animatedButton("bisaichangdonghua", 1, [] { clickMenu(MENU::Competition); }), {.at = {435, 82 - extraGap}});
    tournaments->setSize({290, 170});
    tournaments->add(label("赢取大奖", 22), {.at = {105, 60}});

    auto* more = addButton(5, MENU::MorePlayTypes, "button/btn_more_playtype.png");
    more->add(label("私人场·单机场", 22), {.at = {70, 48}, .anchor = Anchor::Left});
    setSize({3 * more->getWidth() + 20, 370});
}

void RoomSelectPanel::updateOnlineCount(const std::vector<int>& counts) {
    // A list of another length can't be matched to the buttons, so the old texts stay.
    if (counts.size() != m_counts.size()) return;
    for (std::size_t index = 0; index < counts.size(); ++index) m_counts[index]->setText(std::to_string(counts[index]));
}

PlayTypeActivityLayer::PlayTypeActivityLayer()
    : PlayTypeLayer(WindowUtil::sizeDevice.width / 2 - 598 * WindowUtil::scaleFit) {
    m_roomSelect = add(make<RoomSelectPanel>(),
                       {.at = {WindowUtil::sizeDevice.width / 2 + 602 * WindowUtil::scaleFit, 350 * WindowUtil::scaleY},
                        .anchor = Anchor::Right,
                        .scale = WindowUtil::scaleFit});
}

// The node is scaled by scaleFit, so its width is divided by it to span the window: 1200 at a
// scale of 0.8 gives 1500, drawn as 1200.
MoreSelectPannel::MoreSelectPannel() : Node({WindowUtil::sizeDevice.width / WindowUtil::scaleFit, kBarHeight}) {
    // Starts just below the window's bottom edge, where slideOut also takes it.
    place({.at = {0, -kBarHeight * WindowUtil::scaleFit}, .scale = WindowUtil::scaleFit});
    // The background is one picture and its mirror image. Each half is 3 wider than needed and
    // starts 1.5 to the left, so they overlap by 3 in the middle and leave no gap.
    for (const bool isRight : {false, true}) {
        add(nineSlice("bg/bg_more_select_pannel.png", Size{getWidth() / 2 + 3, 164}),
            {.at = {(isRight ? getWidth() / 2 : 0) - 1.5f, 0}, .anchor = Anchor::BottomLeft})
            ->setFlippedX(isRight);
    }
    add(pictureButton("button/btn_privy_small.png", [] { clickMenu(MENU::PrivyHall); }), {.at = {224, 69}});
    add(pictureButton("button/btn_offline_small.png", [] { clickMenu(MENU::PlayOffline); }), {.at = {538, 69}});
    setTouchEnabled(true);
    setKeyEnabled(true);
}

void MoreSelectPannel::slideIn() {
    // A slide under way is finished first. Otherwise two moves would pull at the bar, or a removal
    // would still be waiting behind the slide in.
    if (!hasActions()) run(slideTo(0));
}

void MoreSelectPannel::slideOut() {
    if (!hasActions()) run(act::sequence(slideTo(-kBarHeight * getScale()), act::removeSelf()));
}

bool MoreSelectPannel::onTouchBegan(const Touch& touch) {
    // The touch is claimed wherever it falls, and one outside the bar also asks to hide it.
    if (!containsWorldPoint(touch.location)) dispatchEvent(NTF_HIDE_MORE_PLAY_PANNEL);
    return true;
}

bool MoreSelectPannel::onKeyReleased(Key key) {
    if (key != Key::Back) return false;
    dispatchEvent(NTF_HIDE_MORE_PLAY_PANNEL);
    return true;
}
