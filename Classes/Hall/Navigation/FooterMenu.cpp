/*
 * Lays out the bottom bar in two parts: a background added once by the constructor, and the
 * buttons under m_holder, which updateMenu throws away and builds again. The scene and the feature
 * switches decide what is built; a button that loses its place on the bar moves into the pop-up
 * panel. Red marks do not survive a rebuild, so the caller has to set them again afterwards.
 */
#include "Hall/Navigation/FooterMenu.h"

#include "App/Model/Profile.h"
#include "Hall/Navigation/AnimatedButton.h"
#include "Hall/Navigation/MoreMenu.h"

namespace {

// In design points from the middle of the window's bottom edge.
engine::Placement onBar(Vec2 offset, Vec2 anchor = Anchor::Bottom, float scale = 1.1f) {
    // Offset and scale shrink by the same factor, so the layout keeps its proportions: at a fit of
    // 0.5, {-541, 3} lands 270.5 left of the middle and 1.5 up, and the default scale 1.1 becomes
    // 0.55.
    const float fit = WindowUtil::scaleFit;
    return {.at = WindowUtil::sizeDevice.at(Anchor::Bottom) + offset * fit, .anchor = anchor, .scale = scale * fit};
}

// Also holds the buttons whose places in the footer are taken by the small games and by the invitation.
std::vector<QYMENU> moreEntries(bool hasSmallGames) {
    std::vector<QYMENU> entries{{MENU::PropBag, "button/btn_bag_small.png"}};
    if (hasSmallGames) entries.push_back({MENU::Exchange, "button/btn_exchange_no_shadow.png"});
    if (profile::isActivityEnabled()) entries.push_back({MENU::Activities, "button/btn_activity_small.png"});
    if (profile::isInviteEnabled()) entries.push_back({MENU::Tasks, "button/btn_task_small.png"});
    return entries;
}

}  // namespace

FooterMenu::FooterMenu(SCENE scene) : m_scene(scene) {
    const float fit = WindowUtil::scaleFit;
    add(sprite("bg/bg_footer.png"), onBar({0, 0}, Anchor::Bottom, 1));
    add(sprite("bg/bg_flower_left.png"), {.anchor = Anchor::BottomLeft, .scale = fit});
    add(sprite("bg/bg_flower_right.png"),
        {.at = {WindowUtil::sizeDevice.width, 0}, .anchor = Anchor::BottomRight, .scale = fit});
    add(sprite("bg/bg_flower_small_left.png"), onBar({-150, 10}, Anchor::BottomLeft, 1));
    add(sprite("bg/bg_flower_small_right.png"), onBar({130, 35}, Anchor::BottomLeft, 1));
    // Must exist before updateMenu, which empties and fills it.
    m_holder = add(make<Node>());
    updateMenu();
}

void FooterMenu::updateMenu() {
    m_holder->removeAllChildren();
    // The registered items have to go together with the nodes, or getMenuItem could return buttons
    // that are no longer there.
    clearMenuItems();
    const auto addPicture = [this](MENU menu, const char* image, Vec2 offset) {
        addButton(menu, make<CommonMenuItem>(image, clickOf(menu)), offset);
    };
    const auto games = smallGames();

    addPicture(MENU::Shop, "button/btn_shop.png", {-541, 3});
    addPicture(MENU::FreeBeans, "button/btn_bean.png", {-385, 3});
    addPicture(MENU::CustomerService, "button/btn_service.png", {-242, 5});
    if (hasQuickStart()) {
        addPicture(MENU::QuickStart, "button/btn_start.png", {0, 6});
    } else {
        m_holder->add(sprite("logo/logo_app.png"), onBar({0, 10}, Anchor::Bottom, 0.9f));
    }
    if (games.empty()) addPicture(MENU::Exchange, "button/btn_exchange.png", {242, 5});
    if (profile::isInviteEnabled()) {
        addButton(MENU::Invitation, animatedButton("hongbaodonghua", 0.4f, clickOf(MENU::Invitation), true), {387, 5});
    } else {
        addPicture(MENU::Tasks, "button/btn_task.png", {387, 5});
    }

    // Built even without small games and then only hidden, so that the red mark and hide calls can
    // use the pointer unchecked. It stands on the spot that the exchange button has when there are
    // no small games.
    m_smallGamesMenu = m_holder->add(make<MoreMenu>(games, "button/btn_small_game.png"), onBar({242, 5}));
    m_smallGamesMenu->setVisible(!games.empty());
    m_moreMenu =
        m_holder->add(make<MoreMenu>(moreEntries(!games.empty()), "button/btn_more.png", "icon/icon_button_arrow.png"),
                      onBar({517, 5}));
}

void FooterMenu::setMoreMenuRedPoint(MENU menu, bool visible) {
    m_moreMenu->setRedPointVisible(menu, visible);
}

void FooterMenu::setSmallGameMenuRedPoint(MENU menu, bool visible) {
    m_smallGamesMenu->setRedPointVisible(menu, visible);
}

void FooterMenu::hideMorePannel() {
    m_smallGamesMenu->hideMorePannel();
    m_moreMenu->hideMorePannel();
}

bool FooterMenu::hasQuickStart() const {
    return m_scene != SCENE::Privy && m_scene != SCENE::Attached && m_scene != SCENE::Competition;
}

std::vector<QYMENU> FooterMenu::smallGames() const {
    std::vector<QYMENU> games;
    if (m_scene != SCENE::Attached && profile::isAttachedGameEnabled()) {
        games.push_back({MENU::AttachedGames, "button/btn_attached.png"});
    }
    if (profile::isBetEnabled()) games.push_back({MENU::Bet, "button/btn_hall_bet.png"});
    return games;
}

void FooterMenu::addButton(MENU menu, const RefPtr<CommonMenuItem>& button, Vec2 offset) {
    button->setRedPointPos(button->getSize().at({0.85, 0.85}));
    // Registered under its menu, the button can be found by getMenuItem when its red mark has to
    // change.
    setMenuItem(menu, m_holder->add(button, onBar(offset)));
}
