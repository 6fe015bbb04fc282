/*
 * Lays out a confirmation for one bean pack, showing its price and name, and on confirmation
 * announces that payment may go ahead. The pack is read only while the dialog is built; nothing of
 * it is kept.
 */
#include "Shop/Payment/BuyMoneyDialog.h"

#include "App/Config/Props.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shop/Payment/Payment.h"

BuyMoneyDialog::BuyMoneyDialog(const QYSHOPITEMINFO& pack) {
    initBg(kBigBg, {692, 456});
    const Vec2 top = containerSize().at(Anchor::Top);
    container()->add(label("购买豆", 36, Palette::DarkRed), {.at = top - Vec2{0, 20}, .anchor = Anchor::Top});
    initLine({610, 10}, 75, "bg/bg_brown_line.png");

    // The cost is in hundredths of a yuan, so 600 is shown as 6.00.
    const double yuan = toYuan(pack.cost);
    container()->add(label(engine::format("%.2f元购买%s，请确认是否购买？", yuan, pack.name), 28, Palette::Brown),
                     {.at = top - Vec2{0, 120}, .anchor = Anchor::Top});
    auto* panel = container()->add(nineSlice("bg/bg_brown_light_round.png", Size{522, 124}),
                                   {.at = top - Vec2{0, 176}, .anchor = Anchor::Top});
    panel->add(sprite(config::getPropIcon(PropId::Beans)), {.at = {84, 62}});
    panel->add(label(engine::format("%.2f元=%s", yuan, pack.name), 44, Palette::Orange),
               {.at = {170, 62}, .anchor = Anchor::Left});

    container()->add(labelButton(LabelButtonStyle::BorderYellow, "确 认", 223, withClick([this] { onConfirm(); })),
                     {.at = {top.x, 38}, .anchor = Anchor::Bottom});
}

void BuyMoneyDialog::onConfirm() {
    // The event carries no pack, so whoever handles it must already know what is being bought.
    // Removal comes last, as the dialog may not outlive it.
    dispatchEvent(NTF_SHOW_PAYMENT);
    removeFromParent();
}
