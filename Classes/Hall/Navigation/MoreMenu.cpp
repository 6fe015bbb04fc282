/*
 * Runs one button with a row of entries that opens and closes by scaling m_panel. Each opening and
 * closing goes through panelAction, which reverses the state that the panel's visibility shows,
 * while m_isAnimating keeps a second reversal out until the first has settled. NavigateMediator
 * answers the event from onCallPanel by calling hideMorePannel on both of the footer's menus.
 */
#include "Hall/Navigation/MoreMenu.h"

#include "Shared/Events/HallEvents.h"

namespace {

constexpr float kEntryWidth = 97;
constexpr float kPopTime = 0.1f;

}  // namespace

MoreMenu::MoreMenu(std::vector<QYMENU> entries, const std::string& buttonImage, const std::string& arrowImage)
    : CommonMenu(std::move(entries)) {
    const auto toggle = pictureButton(buttonImage, withClick([this] { onCallPanel(); }));
    setSize(toggle->getSize());
    add(toggle, {.at = getCenter(), .anchor = Anchor::Center});
    if (!arrowImage.empty()) m_arrow = add(sprite(arrowImage), {.at = {getWidth() / 2 + 1, 61}});
    m_panel = add(make<Node>(), {.scale = 0, .visible = false});
    if (!menus().empty()) initPanel();
    m_redPoint = add(sprite("bg/bg_red_circle.png"), {.at = {getWidth() - 13, getHeight() - 13}, .visible = false});
    setTouchEnabled(true);
}

void MoreMenu::initPanel() {
    // Two entries give 2 * 97 + 40 = 234, with the items at x 69 and 166. The anchor is then 1 -
    // 67 / 234, about 0.71, which keeps the tail 67 from the right edge however many entries there
    // are.
    const Size size{menus().size() * kEntryWidth + 40, 135};
    m_panel->setSize(size);
    // Anchored at its tail, which points at the button.
    m_panel->place({.at = {getWidth() / 2, 90}, .anchor = {1 - 67 / size.width, 0}});
    m_panel->add(nineSlice("bg/bg_deep_pop_edge.png", size, {22, 33, 20, 20}), {.at = size.center() + Vec2{0, 10}});

    Vec2 at{69, 80};
    for (const auto& [menu, image] : menus()) {
        auto* item = m_panel->add(make<CommonMenuItem>(image, clickOf(menu)), {.at = at});
        if (menu == MENU::AttachedGames) item->setScale(0.81f);
        if (menu == MENU::Bet) item->setRedPointPos(item->getSize().at({0.8, 0.8}));
        setMenuItem(menu, item);
        at.x += kEntryWidth;
    }
}

void MoreMenu::setRedPointVisible(MENU menu, bool visible) {
    if (auto* item = getMenuItem<CommonMenuItem>(menu)) item->setRedPointVisible(visible);
    if (auto* tasks = getMenuItem<CommonMenuItem>(MENU::Tasks)) m_redPoint->setVisible(tasks->getRedPointVisible());
}

void MoreMenu::hideMorePannel() {
    if (!m_panel->isVisible()) return;
    // Stopping the action also drops its settle step, so the flag has to be cleared here, or
    // panelAction would return at once. The panel is still visible, so the new action closes it.
    m_panel->stopAllActions();
    m_isAnimating = false;
    panelAction();
}

void MoreMenu::onMenuClick(MENU menu) {
    panelAction();
    clickMenu(menu);
}

bool MoreMenu::onTouchBegan(const Touch& touch) {
    if (m_isAnimating || m_panel->getBoundingBox().contains(toNodeSpace(touch.location))) return true;
    if (m_panel->isVisible()) panelAction();
    return false;
}

void MoreMenu::onCallPanel() {
    // When this event starts the closing of an open panel, the panelAction after it is turned away
    // by m_isAnimating, so one tap does not close and reopen it.
    dispatchEvent(NTF_HIDE_MORE_PANNEL);
    panelAction();
}

void MoreMenu::panelAction() {
    if (std::exchange(m_isAnimating, true)) return;
    const bool opens = !m_panel->isVisible();
    const auto settle = [this, opens] {
        m_panel->setVisible(opens);
        setCheckArrowRotation(opens ? 180 : 0);
        m_isAnimating = false;
    };
    m_panel->run(act::sequence(act::scaleTo(kPopTime, opens ? 1 : 0), act::call(settle)));
}

void MoreMenu::setCheckArrowRotation(float degrees) {
    if (m_arrow) m_arrow->setRotation(degrees);
}
