/*
 * Shows a picture loaded from a given address in a scroll view, which stays blank when the address
 * is empty.
 */
#include "Social/Invite/InvitedLevelDialog.h"

#include "Engine/Widgets/ScrollView.h"
#include "Net/Web/ImageLoader.h"

InvitedLevelDialog::InvitedLevelDialog(const std::string& pictureUrl) {
    initBg(kBigBg, {760, 500});
    initStripeTitle("邀请等级", 50, 36, Palette::DarkRed);
    auto* view = container()->add(make<engine::ScrollView>(Size{696, 390}),
                                  {.at = {containerWidth() / 2 + 10, 25}, .anchor = Anchor::Bottom});
    // The content is 106 taller than the window of 390, so the picture scrolls vertically.
    view->setContentSize({696, 496});
    if (!pictureUrl.empty()) ImageLoader::getInstance()->loadImage(view->content(), pictureUrl, Anchor::BottomLeft);
}
