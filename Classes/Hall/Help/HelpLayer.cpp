/*
 * Builds the help screen in its constructor: title and back button, then the tabs with their
 * contents, and last the choice of the tab asked for. The base class is given the event on which
 * the mediator removes the screen.
 */
#include "Hall/Help/HelpLayer.h"

#include "Hall/Help/FeedBackPannel.h"
#include "Hall/Help/RulePannel.h"
#include "Shared/Events/HallEvents.h"

HelpLayer::HelpLayer(HelpPage page) : TabbedPage(NTF_REMOVE_HELP) {
    const Size device = WindowUtil::sizeDevice;
    const float fit = WindowUtil::scaleFit;
    const float sx = WindowUtil::scaleX;
    auto* title = add(sprite("txt/txt_help_title.png"), {.at = {165 * sx, device.height - 49.5f * fit}, .scale = fit});
    add(sprite("bg/bg_change_green_line.png"),
        {.at = {title->getBoundingBox().x - 25 * sx, title->getY()}, .scale = fit});
    addBackButton({14 * sx, device.height - 45 * WindowUtil::scaleY}, Anchor::Left);

    const auto centred = [&](const RefPtr<Node>& content) {
        // Centres the content below a strip of 88 units at the top: with a height of 720 and
        // scales of 1, y is 316.
        content->place({.at = {device.width / 2, (device.height - 88 * WindowUtil::scaleY) / 2}, .scale = fit});
        return content;
    };
    const float lastTab = device.width - 141.5f * fit;
    const float step = 213 * fit + 5 * sx;
    // Tabs are placed from the right edge: at a width of 1280 and scales of 1 they sit at 702.5,
    // 920.5 and 1138.5.
    addTab("玩法说明", lastTab - 2 * step, centred(make<RulePannel>()));
    addTab("等级积分", lastTab - step, centred(sprite("txt/txt_help_level_table.png")));
    // Not centred like the others, because this panel sizes and scales itself to the whole window.
    addTab("关于&反馈", lastTab, make<FeedBackPannel>());
    // The page's number serves as the tab's index, so the tabs must be added in the order of
    // HelpPage.
    selectTab(static_cast<int>(page));
}
