/*
 * Provides the tab that asks for the function menu and the menu column itself, which know each
 * other only through events. The tab flips its arrow and sends Show or Hide. The column, when it
 * closes itself, sends a fold event instead, and setMenuFold() turns the arrow back without
 * sending anything, so the two cannot answer each other endlessly.
 */
#include "Game/View/Menus/FunctionMenu.h"

#include "Game/View/Screen.h"
#include "Shared/Events/TableEvents.h"

DropDownMenu::DropDownMenu() {
    const auto tab = pictureButton("bg/bg_func_menu_green.png", withClick([this] { onArrowClick(); }));
    setSize(tab->getSize());
    add(tab, {.at = getCenter()});
    m_arrow = add(sprite("button/btn_function_arrow.png"), {.at = getCenter()});
}

void DropDownMenu::setUnfolded(bool unfolded) {
    m_isUnfolded = unfolded;
    m_arrow->setRotation(unfolded ? 180 : 0);
}

void DropDownMenu::onArrowClick() {
    setUnfolded(!m_isUnfolded);
    dispatchEvent(NTF_SET_FUNCMENUSET_VISIBLE, m_isUnfolded ? FUNC_MENU::Show : FUNC_MENU::Hide);
}

FunctionMenuSet::FunctionMenuSet(bool allowsTrusteeship)
    : CommonMenu({
          {MENU::Back, "button/btn_function_exit.png"},
          {MENU::Trusteeship, "button/btn_func_trusteeship.png"},
          {MENU::PlayingMethod, "button/btn_function_times_value.png"},
          {MENU::Help, "button/btn_function_help.png"},
          {MENU::Settings, "button/btn_function_setting.png"},
      }) {
    setSize({250, screen::height() / screen::fit()});
    add(nineSlice("bg/bg_func_menu_scale9.png", getSize()), {.at = getCenter()});
    for (const auto& [menu, image] : menus())
        addItem(menu, pictureButton(image, clickOf(menu)), {.anchor = Anchor::Right});
    layOut(105);
    updateTrusteeship(allowsTrusteeship);
    setTouchEnabled(true);
    setKeyEnabled(true);
}

// Places the buttons from the top down in the order of menus(). A hidden one is skipped without
// using up a step, so no gap stays: with a step of 105 the first two shown sit 120 and 225 below
// the top edge.
void FunctionMenuSet::layOut(float step) {
    Vec2 at{getWidth() - 24, getHeight() - 120};
    for (const QYMENU& entry : menus()) {
        auto* button = getMenuItem(entry.menu);
        if (!button->isVisible()) continue;
        button->setPosition(at);
        at.y -= step;
    }
}

void FunctionMenuSet::updateTrusteeship(bool allowed) {
    auto* button = getMenuItem(MENU::Trusteeship);
    // The button is grayed rather than hidden, so it keeps its place and no new layout is needed.
    button->setGray(!allowed);
    button->setEnabled(allowed);
}

void FunctionMenuSet::setMenuUnVisible(MENU menu) {
    if (auto* button = getMenuItem(menu)) button->setVisible(false);
    layOut(140);
}

void FunctionMenuSet::close() {
    removeFromParent();
    dispatchEvent(NTF_SET_FUNCMENU_FOLD);
}

bool FunctionMenuSet::onKeyReleased(Key key) {
    if (key == Key::Back) close();
    return key == Key::Back;
}

bool FunctionMenuSet::onTouchBegan(const Touch& touch) {
    m_touchBeganOutside = !containsWorldPoint(touch.location);
    return true;
}

void FunctionMenuSet::onTouchEnded(const Touch& touch) {
    // Both ends of the touch must lie outside: a drag that starts on the menu and slips off it, or
    // one that ends on it, leaves it open.
    if (!m_touchBeganOutside || containsWorldPoint(touch.location)) return;
    playClick();
    close();
}
