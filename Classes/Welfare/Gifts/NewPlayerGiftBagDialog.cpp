/*
 * Builds the greeting from top to bottom: a streamer, one or two gift panels and a start button,
 * then passes the first reward on to the award celebration. The container gets its size first,
 * because the places of the streamer, the panels and the button are worked out from it. The button
 * sends the quick-game event and does not close the dialog itself.
 */
#include "Welfare/Gifts/NewPlayerGiftBagDialog.h"

#include "Shared/Events/OnlineGameEvents.h"
#include "Welfare/Rewards/GetAwardsAction.h"

namespace {

RefPtr<Node> giftPanel(const std::string& icon, const std::string& name, const std::string& note) {
    const auto panel = sprite("bg/bg_red_frame.png");
    const float middle = panel->getWidth() / 2;
    panel->add(sprite(icon), {.at = {middle, 175}});
    panel->add(label(name, 30), {.at = {middle, 100}});
    panel->add(label(note, 30), {.at = {middle, 43}});
    return panel;
}

}  // namespace

NewPlayerGiftBagDialog::NewPlayerGiftBagDialog(const QYNEWPLAYERINFO& gift) {
    setTouchBlankEnable(false);
    setContainerSize(windowSize() * (1 / WindowUtil::scaleFit));

    Node* streamer = container()->add(
        sprite("bg/bg_streamer.png"),
        {.at = containerSize().at(Anchor::Top) - Vec2{0, 20 * WindowUtil::scaleFit}, .anchor = Anchor::Top});
    streamer->add(sprite("txt/txt_new_player_gift.png"), {.at = {streamer->getWidth() / 2, 110}});
    addPanels(gift);
    container()->add(labelButton(LabelButtonStyle::BorderYellow, "立即开始", 230, withClick(onMenuCall)),
                     {.at = {containerWidth() / 2, 90}});

    // Shows the first reward alone, as beans whatever id it carries. An empty reward list skips
    // the celebration and leaves the panel's amount blank.
    if (!gift.rewards.empty()) showAwards({{.id = PropId::Beans, .num = gift.rewards.front().num}});
}

void NewPlayerGiftBagDialog::addPanels(const QYNEWPLAYERINFO& gift) {
    const Vec2 middle = container()->getCenter() - Vec2{0, 10 * WindowUtil::scaleY};
    const std::string amount = gift.rewards.empty() ? "" : engine::format("x%d", gift.rewards.front().num);
    Node* beans = container()->add(giftPanel("props/2003.png", "游戏豆", amount), {.at = middle});
    if (!gift.sevenDaysGift) return;

    const Vec2 halfGap{30 * WindowUtil::scaleX, 0};
    // The beans panel was centred for a lone gift. With two, its right edge and the other panel's
    // left edge each stand 30 scaled units from the middle, a gap of 60.
    beans->place({.at = middle - halfGap, .anchor = Anchor::Right});
    container()->add(giftPanel("icon/icon_new_player_gift.png", "七日礼包", "完成对局可领取"),
                     {.at = middle + halfGap, .anchor = Anchor::Left});
}

void NewPlayerGiftBagDialog::onMenuCall() {
    // The empty optional names no play type, whereas a JoinGame link fills it in.
    dispatchEvent(EVT_QUICK_ENTER, std::optional<PLAY_TYPE>{});
}
