/*
 * Provides the shared menu click and a menu item with a pressed look and a red point.
 */
#include "UI/Menus/CommonMenu.h"

#include "Shared/Events/MenuEvents.h"

void clickMenu(MENU menu) {
    playClick();
    dispatchEvent(NTF_MENU_CLICK, menu);
}

// The picture is created twice because a node can have only one parent; the second copy is tinted
// as the pressed look.
CommonMenuItem::CommonMenuItem(const std::string& image, Callback onClick, TouchSize touchSize)
    : CommonMenuItem(createItemNode(image, touchSize), createItemNode(image, touchSize), std::move(onClick)) {
    getSelectedLook()->setColor(Palette::Pressed);
}

// The red point starts hidden, 5 points inside the corner, and is placed once the base has its
// size.
CommonMenuItem::CommonMenuItem(RefPtr<Node> normal, RefPtr<Node> selected, Callback onClick, RefPtr<Node> disabled)
    : ImageButton(std::move(normal), std::move(selected), std::move(onClick), std::move(disabled)),
      m_redPoint(add(sprite("bg/bg_red_circle.png"), {.at = {getWidth() - 5, getHeight() - 5}, .visible = false})) {}

RefPtr<Node> CommonMenuItem::createItemNode(const std::string& image, TouchSize touchSize) {
    return touchablePicture(image, touchSize);
}
