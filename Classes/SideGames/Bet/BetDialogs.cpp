/*
 * Builds the two messages that can follow a spin, one for its prize and one for a refusal. Both
 * report by event and hold no pointer to the board. The prize message looks up its contents in the
 * bet and prop models when it is made, and its exits meet in leave.
 */
#include "SideGames/Bet/BetDialogs.h"

#include "App/Framework/AppModel.h"
#include "Shared/Events/BetEvents.h"
#include "Shop/Model/PropModel.h"
#include "SideGames/Model/BetModel.h"
#include "SideGames/PrizeText.h"
#include "UI/Widgets/PropIcon.h"

BetedItem::BetedItem(int seq) {
    const QYBETITEM prize = model<BetModel>().getBetItem(seq);
    const QYPROPINFO prop = model<PropModel>().getPropInfo(prize.id);
    const float fit = WindowUtil::scaleFit;

    // The offset is scaled along with the panel, so the panel keeps its relative place on other
    // screen sizes.
    auto* panel = add(make<Node>(), {.at = getCenter() + Vec2{0, 52 * fit}, .scale = fit});
    panel->add(nineSlice(BaseDialog::kSmallBg, Size{550, 350}));
    panel->add(nineSlice("bg/bg_fefeff.png", Size{504, 84}), {.at = {0, -98}});
    panel->add(label("恭喜你", 50, Colors::Red), {.at = {96, 76}});
    panel->add(label("啪得了", 30, Colors::Red), {.at = {96, 20}});
    panel->add(sprite("bg/bg_light_branch.png"), {.at = {-122, 43}});
    panel->add(make<PropIcon>(prop), {.at = {-122, 43}, .anchor = Anchor::Center});
    panel->add(label(prop.name + "×" + util::formatNumber(prize.num), 36, Palette::Red), {.at = {0, -98}});
    panel->add(pictureButton("button/btn_x.png", [this] { onClose(); }), {.at = {265, 165}});
    tickOnce(&BetedItem::leave, 5);
}

void BetedItem::onClose() {
    playClick();
    leave();
}

// A tap, the close button and the timer all end here; the click sound belongs to onClose, so the
// timer leaves silently.
void BetedItem::leave() {
    dispatchEvent(NTF_BETEDITEM_CLOSE);
    removeFromParent();
}

BetInvalidDialog::BetInvalidDialog() {
    initBg(kBigBg, {660, 390});
    const float middle = containerWidth() / 2;
    container()
        ->add(label("老板，这啪失败了，刷新一下再试吧！", 30, Colors::Black), {.at = {middle, containerHeight() - 155}})
        ->setDimensions(560);
    container()->add(labelButton(LabelButtonStyle::YellowM, "不啪了", 200, [this] { onClose(); }),
                     {.at = {middle - 180, 70}});
    container()->add(labelButton(LabelButtonStyle::YellowM, "刷新", 200, [this] { onRefresh(); }),
                     {.at = {middle + 180, 70}});
}

void BetInvalidDialog::onRefresh() {
    // None asks for no particular grade.
    dispatchEvent(NTF_BETLAYER_SHOW, BET_GRADE::None);
    onClose();
}
