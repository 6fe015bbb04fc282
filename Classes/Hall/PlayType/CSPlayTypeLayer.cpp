/*
 * Places the online and offline buttons side by side, each in its half of a panel 928 wide, and
 * hangs that panel on the right of the shared layer. The clicks go out as menu clicks.
 */
#include "Hall/PlayType/CSPlayTypeLayer.h"

PlayTypeMenuPanel::PlayTypeMenuPanel() : Node({928, 343}) {
    add(pictureButton("changsha/button/btn_cs_online.png", [] { clickMenu(MENU::PlayOnline); }),
        {.at = {0, 343}, .anchor = Anchor::TopLeft});
    add(pictureButton("changsha/button/btn_cs_offline.png", [] { clickMenu(MENU::PlayOffline); }),
        {.at = {464, 343}, .anchor = Anchor::TopLeft});
}

CSPlayTypeLayer::CSPlayTypeLayer() : PlayTypeLayer(42 * WindowUtil::scaleX) {
    add(make<PlayTypeMenuPanel>(),
        {.at = {WindowUtil::sizeDevice.width + 20 * WindowUtil::scaleX, 380 * WindowUtil::scaleY},
         .anchor = Anchor::Right,
         .scale = WindowUtil::scaleFit});
}
