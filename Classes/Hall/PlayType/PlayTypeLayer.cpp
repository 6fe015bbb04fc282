/*
 * Creates the activity carousel and the two corner buttons that the play-type layers share, and
 * lets a mediator switch the buttons and their red marks by menu value. A subclass passes the
 * carousel's position and adds its own buttons afterwards. The corner buttons stay hidden until
 * the mediator has checked whether they apply.
 */
#include "Hall/PlayType/PlayTypeLayer.h"

#include "App/Framework/AppModel.h"
#include "Hall/Navigation/AnimatedButton.h"
#include "Hall/PlayType/HallActivityPanel.h"
#include "Welfare/Model/ActivityModel.h"

PlayTypeLayer::PlayTypeLayer(float carouselX) {
    const float fit = WindowUtil::scaleFit;
    m_carousel = add(make<HallActivityPanel>(model<ActivityModel>().getHallActivityInfo()),
                     {.at = {carouselX, WindowUtil::sizeDevice.height / 2 + 25 * fit - 10 * WindowUtil::scaleY},
                      .anchor = Anchor::Left,
                      .scale = fit,
                      .z = 1});
    initMenu();
}

void PlayTypeLayer::initMenu() {
    const float fit = WindowUtil::scaleFit;
    const auto addCorner = [&](MENU menu, const RefPtr<CommonMenuItem>& item, Vec2 offset) {
        // The mark sits near the upper right corner: at (80, 80) on an item of 100 by 100.
        item->setRedPointPos(item->getSize().at({0.8, 0.8}));
        // The offset counts from the middle of the window's top edge to the button's own top right
        // corner.
        m_items[menu] = add(item, {.at = WindowUtil::sizeDevice.at(Anchor::Top) + offset,
                                   .anchor = Anchor::TopRight,
                                   .scale = 0.9f * fit,
                                   .visible = false,
                                   .z = 1});
    };
    addCorner(MENU::FirstPurchase, animatedButtonAsMade("shouchong", 0.5f, [] { clickMenu(MENU::FirstPurchase); }),
              {525 * WindowUtil::scaleX, -101 * fit});
    addCorner(MENU::SevenDaysGifts,
              make<CommonMenuItem>("button/btn_sevenday_gift.png", [] { clickMenu(MENU::SevenDaysGifts); }),
              {625 * WindowUtil::scaleX + 15 * fit, -91 * fit});
}

void PlayTypeLayer::setMenuVisible(MENU menu, bool visible) {
    // Asking first matters: the map's [] would insert a null pointer for an unknown menu, and the
    // call would go through it.
    if (m_items.contains(menu)) m_items[menu]->setVisible(visible);
}

void PlayTypeLayer::setMenuRedPointVisible(MENU menu, bool visible) {
    if (m_items.contains(menu)) m_items[menu]->setRedPointVisible(visible);
}

void PlayTypeLayer::onExitAnimation() {
    // The fade runs on the layer alone, so its children must take over its opacity before it
    // starts.
    EffectUtil::setEnableRecursiveCascading(this, true);
    EffectUtil::doFadeOutAction(this, 0.5f, 0);
}
