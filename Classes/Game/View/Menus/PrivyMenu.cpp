/*
 * Lines up the invitation buttons and keeps a count badge on the loudspeaker one. Without sharing,
 * construction stops after that first button.
 */
#include "Game/View/Menus/PrivyMenu.h"

#include "App/Model/Profile.h"

namespace {

constexpr int kLargestShownCount = 999;

}  // namespace

PrivyMenu::PrivyMenu() {
    auto* horn = addInvite(MENU::InviteHorn, "button/btn_invite_horn.png", 0);
    m_badge = horn->add(nineSlice("bg/bg_red_circle.png", {}, {16, 16, 2, 2}), {.at = {110, horn->getHeight() - 20}});
    m_count = m_badge->add(label("", 26));
    m_plus = m_badge->add(label("+", 26), {.anchor = Anchor::Left});
    // The badge, the count and the plus sign must all exist by now, as this call measures and
    // places them.
    updateHornNum(0);
    if (!profile::isShareEnabled()) return;

    horn->add(sprite("bg/bg_change_green_line.png"), {.at = {horn->getWidth() + 10, 50}})->setScaleY(1.2f);
    addInvite(MENU::InviteWeChat, "button/btn_invite_wechat.png", 165);
    addInvite(MENU::InviteQQ, "button/btn_invite_qq.png", 320);
}

Node* PrivyMenu::addInvite(MENU menu, const std::string& image, float x) {
    // Each button widens the menu by 150, so it ends up only as wide as the invitations it offers.
    setSize({getWidth() + 150, 110});
    return addItem(menu, pictureButton(image, clickOf(menu)), {.at = {x, 0}, .anchor = Anchor::BottomLeft});
}

// Up to 9 the badge stays a circle; from 10 it stretches to the text plus 20. A count of 1200
// reads "999+".
void PrivyMenu::updateHornNum(int count) {
    const bool overflows = count > kLargestShownCount;
    m_count->setText(std::to_string(std::min(count, kLargestShownCount)));

    const Size circle = m_badge->getImageSize();
    const float textWidth = m_count->getWidth() + (overflows ? m_plus->getWidth() : 0);
    m_badge->setSize(count < 10 ? circle : Size{textWidth + 20, circle.height});
    m_count->setPosition(m_badge->getCenter() - Vec2{overflows ? 5 : 0, 0});
    // Placed last, because it hangs on the right edge of the count, which has just moved.
    m_plus->place({.at = {m_count->getBoundingBox().right(), circle.height / 2 + 2}, .visible = overflows});
}
