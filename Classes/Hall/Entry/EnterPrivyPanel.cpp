/*
 * Builds a small panel from its background picture and gives it three buttons, each of which only
 * passes a menu entry to clickMenu.
 */
#include "Hall/Entry/EnterPrivyPanel.h"

#include "UI/Menus/CommonMenu.h"

EnterPrivyPanel::EnterPrivyPanel() {
    setSize(add(sprite("bg/bg_privy_panel.png"), {.anchor = Anchor::BottomLeft})->getSize());
    // The pictures are made for the private rooms' own hall.
    const float scale = (getWidth() - 14) / imageSize("button/btn_privy_create.png").width;
    // The scale leaves 7 units free on either side: in a panel 414 wide, a picture 500 wide gets
    // 400 / 500 = 0.8. The join button reuses the value measured from the create picture.
    add(pictureButton("button/btn_privy_create.png", [] { clickMenu(MENU::CreatePrivy); }),
        {.at = {7, getHeight() - 110}, .anchor = Anchor::Left, .scale = scale});
    add(pictureButton("button/btn_privy_join.png", [] { clickMenu(MENU::JoinPrivy); }),
        {.at = {7, 120}, .anchor = Anchor::Left, .scale = scale});
    auto* records = add(LabelButton::createLabelButton(
                            "我的个人战绩", [] { clickMenu(MENU::PrivyRecords); }, Palette::Gold, 30),
                        {.at = {getWidth() / 2 - 30, 0}});
    add(sprite("icon/icon_record_cup.png"), {.at = {records->getBoundingBox().right() + 8, 0}, .anchor = Anchor::Left});
}
