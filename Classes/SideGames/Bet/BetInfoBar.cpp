/*
 * Puts the bottom strip together once and keeps pointers to the balance bars, whose figures
 * updateAsset reads anew from the user and prop models. Nothing here watches those models, so the
 * owner has to call updateAsset after a change, as the board does on a spin's answer and at its
 * end. The record button has no logic of its own and runs the callback it is given.
 */
#include "SideGames/Bet/BetInfoBar.h"

#include "App/Model/UserModel.h"
#include "Shop/Model/PropModel.h"
#include "UI/Widgets/LabelRow.h"
#include "UI/Widgets/MoneyBar.h"

namespace {

constexpr auto kStrip = "bg/bg_gray_round.png";
constexpr Rect kStripInsets{25, 20, 1, 1};

// The propId goes with CurrencyKind::Prop; the beans and coins bars leave it at 0.
MoneyBar* addBalance(LabelRow& row, CurrencyKind kind, int propId = 0) {
    const auto bar = make<MoneyBar>(MoneyBar::QYBARINFO{
        .type = kind, .background = kStrip, .capInsets = kStripInsets, .width = 180, .propId = propId});
    bar->setScale(WindowUtil::scaleFit);
    bar->hideAddButton();
    row.add(bar, 20 * WindowUtil::scaleX);
    return bar;
}

RefPtr<Node> recordLook() {
    constexpr auto kImage = "bet/btn_red_gradient.png";
    const Size image = imageSize(kImage);
    // The stretched part is a slice 3 wide at the middle: in an image 60 wide it runs from 29 to
    // 32, and the ends keep their shape.
    const auto look = nineSlice(kImage, Size{245, image.height}, {image.width / 2 - 1, 0, 3, image.height});
    look->add(label("获奖记录", 36, Palette::Yellow), {.at = {145, image.height / 2}});
    look->add(sprite("bet/bg_blue_arrow.png"), {.at = {45, image.height / 2}});
    return look;
}

}  // namespace

BetInfoBar::BetInfoBar(Button::Callback onRecord) {
    const float fit = WindowUtil::scaleFit;
    const Size strip{windowSize().width, 40 * WindowUtil::scaleY};
    add(nineSlice(kStrip, strip, kStripInsets), {.anchor = Anchor::BottomLeft, .opacity = 128});

    const auto nickname = label(model<UserModel>().getMyUserInfo().nickName, 26);
    nickname->setScale(fit);
    LabelRow row(this, {13 * WindowUtil::scaleX, strip.height / 2});
    row.add(nickname);
    m_beans = addBalance(row, CurrencyKind::Beans);
    m_coins = addBalance(row, CurrencyKind::Coins);
    m_tickets = addBalance(row, CurrencyKind::Prop, PropId::BeanTicket);
    updateAsset();

    add(lookButton(recordLook, std::move(onRecord)),
        {.at = {strip.width - 5 * fit, WindowUtil::scaleY}, .anchor = Anchor::BottomRight, .scale = fit});
}

void BetInfoBar::updateAsset() {
    m_beans->update(model<UserModel>().getMyGameInfo().money, true, UNIT_TYPE::Yi);
    m_coins->update(model<UserModel>().getMyUserInfo().coin, true, UNIT_TYPE::Yi);
    m_tickets->update(model<PropModel>().getPropNum(PropId::BeanTicket), true, UNIT_TYPE::Yi);
}
