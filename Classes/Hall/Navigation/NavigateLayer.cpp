/*
 * Builds the frame around a hall screen and passes calls on to the menus in the bars, so the
 * caller need not know which menu holds a button. The bars' children are placed in window
 * coordinates and the bars themselves rest at the origin, so a slide only changes a bar's y.
 * updateNavigate drops the footer's red marks, which have to be set again through
 * setRedPointVisible.
 */
#include "Hall/Navigation/NavigateLayer.h"

#include "App/Config/Constants.h"
#include "App/Config/Deployment.h"
#include "App/Config/PlayTypes.h"
#include "App/Model/Profile.h"
#include "App/Model/UserModel.h"
#include "Hall/Navigation/FooterMenu.h"
#include "Hall/Navigation/HeaderMenu.h"
#include "Hall/Navigation/UserInfoPanel.h"

namespace {

// Three scenes have a fixed title; for the others the play type gives it.
std::string titleOf(SCENE scene, PLAY_TYPE playType) {
    switch (scene) {
        case SCENE::Privy: return "私人场";
        case SCENE::Attached: return "找刺激";
        case SCENE::Competition: return "比赛场";
        default: return config::getPlayTypeName(playType);
    }
}

Action slideTo(float duration, float y) {
    return act::moveTo(duration, {0, y}).eased(ease::in(duration));
}

}  // namespace

NavigateTop::NavigateTop(SCENE scene, PLAY_TYPE playType) {
    const bool isHall = scene == SCENE::Hall;
    const float fit = WindowUtil::scaleFit;
    const Vec2 top = WindowUtil::sizeDevice.at(Anchor::Top);
    m_userPanel = add(make<UserInfoPanel>(model<UserModel>().getMyDisplayedInfo(), isHall),
                      {.at = {(isHall ? 62 : 50) * fit, top.y - 55 * fit}, .scale = fit});
    if (isHall) {
        add(sprite("logo/logo_app.png"),
            {.at = top + Vec2{0, 15 * WindowUtil::scaleY}, .anchor = Anchor::Top, .scale = fit});
    } else {
        auto* plate = add(sprite("bg/bg_title.png"), {.at = top, .anchor = Anchor::Top, .scale = fit});
        plate->add(bitmapLabel(titleOf(scene, playType), "fonts/common_fnt_16.fnt"),
                   {.at = plate->getCenter() + Vec2{0, 5}});
    }
    m_header = add(make<HeaderMenu>());
}

NavigateBottom::NavigateBottom(SCENE scene) : m_footer(add(make<FooterMenu>(scene))) {}

NavigateLayer::NavigateLayer(SCENE scene, PLAY_TYPE playType) {
    addVersionText(scene);
    m_top = add(make<NavigateTop>(scene, playType));
    m_bottom = add(make<NavigateBottom>(scene));
}

void NavigateLayer::addVersionText(SCENE scene) {
    const std::string contact =
        profile::isMoreContactWayEnabled() ? engine::format("官方QQ群：%s", config::deployment().qqGroupNumber) : "";
    const Size device = WindowUtil::sizeDevice;
    // Without the contact the first line stays empty and the version keeps its place on the
    // second. In the competition scene the label is hidden but still made, so onExitAnimation can
    // use m_version unchecked.
    m_version = add(label(engine::format("%s\n%s版", contact, CLIENT_VERSION), 24),
                    {.at = {device.width - 10 * WindowUtil::scaleX, device.height / 4 - 62 * WindowUtil::scaleY},
                     .anchor = Anchor::Right,
                     .scale = WindowUtil::scaleFit,
                     .visible = scene != SCENE::Competition});
    m_version->setAlignment(TextAlign::Right);
}

void NavigateLayer::setSignDate(int day) {
    m_top->getHeaderMenu()->setSignDate(day);
}

void NavigateLayer::updateUserInfo(const QYDISPLAYEDINFO& info) {
    m_top->getUserInfoPanel()->updateInfo(info);
}

void NavigateLayer::updateUserPanelVisible(bool visible) {
    m_top->getUserInfoPanel()->setVisible(visible);
}

void NavigateLayer::setMenuVisible(MENU menu, bool visible) {
    if (auto* item = m_top->getHeaderMenu()->getMenuItem(menu)) item->setVisible(visible);
}

// A button can move between the footer and its pop-up panel with the switches, as the tasks do, so
// each menu is told and those without the button ignore it.
void NavigateLayer::setRedPointVisible(MENU menu, bool visible) {
    FooterMenu* footer = m_bottom->getFooterMenu();
    if (auto* item = m_top->getHeaderMenu()->getMenuItem<CommonMenuItem>(menu)) item->setRedPointVisible(visible);
    if (auto* item = footer->getMenuItem<CommonMenuItem>(menu)) item->setRedPointVisible(visible);
    footer->setMoreMenuRedPoint(menu, visible);
    footer->setSmallGameMenuRedPoint(menu, visible);
}

void NavigateLayer::updateNavigate() {
    m_bottom->getFooterMenu()->updateMenu();
}

void NavigateLayer::hideMorePannel() {
    m_bottom->getFooterMenu()->hideMorePannel();
}

void NavigateLayer::onEnterAnimation(float duration) {
    clearAnimation();
    // The bars jump outward first and then slide back to 0: at a scaleY of 1 the top one starts at
    // y 110, the bottom one at -135.
    m_top->setY(NavigateTop::getNavigateTopHeight());
    m_bottom->setY(-NavigateBottom::getNavigateBottomHeight());
    m_top->run(slideTo(duration, 0));
    m_bottom->run(slideTo(duration, 0));
}

void NavigateLayer::onExitAnimation(float duration) {
    showWaiting();
    // Brings both bars to rest, so an entry slide that is still running neither competes with this
    // one nor shifts its start.
    clearAnimation();
    m_top->run(slideTo(duration, NavigateTop::getNavigateTopHeight()));
    m_bottom->run(slideTo(duration, -NavigateBottom::getNavigateBottomHeight()));
    m_version->run(act::fadeOut(0.5f));
}

void NavigateLayer::clearAnimation() {
    // The list type is spelled out because m_top and m_bottom have different pointer types, from
    // which no common one is deduced.
    for (Node* bar : std::initializer_list<Node*>{m_top, m_bottom}) {
        bar->stopAllActions();
        bar->setPosition({});
    }
}
