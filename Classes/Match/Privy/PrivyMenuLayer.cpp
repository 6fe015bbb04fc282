/*
 * Places the create, join and record buttons around the middle of the layer, each passing its own
 * menu id to `clickMenu`, and fades them out together on exit.
 */
#include "Match/Privy/PrivyMenuLayer.h"

#include "UI/Menus/CommonMenu.h"

PrivyMenuLayer::PrivyMenuLayer() {
    const auto addButton = [this](const char* image, MENU menu, Vec2 at, Vec2 anchor) {
        return add(pictureButton(image, [menu] { clickMenu(menu); }),
                   {.at = at, .anchor = anchor, .scale = WindowUtil::scaleFit});
    };
    const Vec2 gap{50 * WindowUtil::scaleX, 0};
    addButton("button/btn_privy_create.png", MENU::CreatePrivy, getCenter() - Vec2{60 * WindowUtil::scaleX, 0},
              Anchor::Right);
    // The record button is placed from this rectangle, so the join button must be added first.
    const Rect join =
        addButton("button/btn_privy_join.png", MENU::JoinPrivy, getCenter() + gap, Anchor::Left)->getBoundingBox();
    addButton("button/btn_privy_record.png", MENU::PrivyRecords, Vec2{join.right(), join.top()} + gap, Anchor::TopLeft);
}

void PrivyMenuLayer::onExitAnimation() {
    // Lets the fade of the layer reach its buttons.
    EffectUtil::setEnableRecursiveCascading(this, true);
    run(act::fadeOut(0.5));
}
