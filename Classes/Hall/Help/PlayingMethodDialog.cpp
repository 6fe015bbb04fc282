/*
 * Shows one picture in a scroll view that is as wide as the picture, so it moves only up and down.
 */
#include "Hall/Help/PlayingMethodDialog.h"

#include "UI/Widgets/SlideModule.h"

PlayingMethodDialog::PlayingMethodDialog() {
    initBg(kBigBg, {924, 663});
    initTitle("番型说明", 50, 36, Palette::DarkRed)->setOutline(Palette::Brown, 1);
    initLine({containerWidth() - 80, 10}, 90, "bg/bg_brown_line.png");

    const auto picture = sprite("changsha/txt/txt_paixingjieshao.png");
    const Size size{picture->getWidth(), containerHeight() - 108};
    const Vec2 middle = containerSize().center() - Vec2{0, 36};
    // Half the view's size is taken off the middle to get its lower left corner; the slide bar
    // stands 5 units beyond its right edge. A container 663 high gives a view of 555.
    auto* view = addWithSlideBar(container(), make<engine::ScrollView>(size), middle - size.center(),
                                 middle + Vec2{5 + size.width / 2, 0});
    view->content()->add(picture, {.anchor = Anchor::BottomLeft});
    view->setContentSize(picture->getSize());
}
