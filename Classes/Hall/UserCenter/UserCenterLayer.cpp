/*
 * Builds both pages at once, gives them the same placement and hangs each on a tab. The pages
 * start without the player's data, which the owner supplies through info() and bag().
 */
#include "Hall/UserCenter/UserCenterLayer.h"

#include "Hall/UserCenter/UserInfoPage.h"
#include "Hall/UserCenter/UserPropLayer.h"
#include "Shared/Events/HallEvents.h"

UserCenterLayer::UserCenterLayer(UserCenterPage page)
    : TabbedPage(NTF_REMOVE_USERCENTER), m_info(make<UserInfoPage>()), m_bag(make<UserPropLayer>()) {
    const Size device = WindowUtil::sizeDevice;
    const float fit = WindowUtil::scaleFit;
    const float sx = WindowUtil::scaleX;
    auto* title = add(bitmapLabel("个人中心", "fonts/common_fnt_8.fnt"),
                      {.at = {210 * sx, device.height - 45 * WindowUtil::scaleY}, .scale = fit});
    const Vec2 divider = title->getPosition() - Vec2{(title->getWidth() / 2 + 18) * sx, 0};
    add(sprite("bg/bg_change_green_line.png"), {.at = divider, .scale = fit});
    // Half the divider's x centres the back button between the window's left edge and the divider.
    addBackButton({divider.x / 2, divider.y}, Anchor::Center);

    const engine::Placement sheet{.at = {device.width / 2, device.height - 86 * WindowUtil::scaleY + 10 * fit},
                                  .anchor = Anchor::Top,
                                  .scale = fit};
    m_info->place(sheet);
    m_bag->place(sheet);
    // The tabs are added in the order of UserCenterPage, because selectTab() gets the page's
    // number.
    addTab("我的信息", device.width - 349 * fit, m_info);
    addTab("我的背包", device.width - 135 * fit, m_bag);
    selectTab(static_cast<int>(page));
}
