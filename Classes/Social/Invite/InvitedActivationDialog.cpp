/*
 * Shows whether the activation of an invitation code succeeded. The constructor builds the common
 * frame, then addSuccess or addFailure fills it with a headline, two marked lines and the buttons.
 * Both branches place their lines through addLine at the same heights, so moving the panel means
 * changing both. The buttons for a failure lead to a game or the shop and close the dialog; the
 * one for a success opens sharing and leaves it open.
 */
#include "Social/Invite/InvitedActivationDialog.h"

#include "App/Model/Profile.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Social/Invite/InviteShare.h"
#include "UI/Widgets/LabelRow.h"

using engine::format;

namespace {

constexpr Size kSize{760, 500};
constexpr float kMiddle = kSize.width / 2;
// This comes to 380 + 105 = 485, the x at which the panel is placed too, so the headline and the
// green texts are centred on the panel.
constexpr float kTextX = kMiddle + 105;
constexpr Vec2 kHeadlineAt{kTextX, kSize.height - 125};

}  // namespace

InvitedActivationDialog::InvitedActivationDialog(const QYINVITEDACTIVATEINFO& info) {
    initBg(kBigBg, kSize);
    initStripeTitle(info.issucess ? "激活成功" : "激活失败", 50, 36, Palette::DarkRed);
    container()->add(sprite(info.issucess ? "icon/icon_activate_exp_succeed.png" : "icon/icon_activate_exp_failed.png"),
                     {.at = {120, kSize.height / 2 + 20}});
    constexpr auto kPanel = "bg/bg_brown_light.png";
    // Only a unit square at the picture's centre is given as the middle to stretch, so the rounded
    // border keeps its shape. Opacity 178 of 255 is about 70 percent.
    container()->add(nineSlice(kPanel, Size{485, 125}, {imageSize(kPanel).center(), Size{1, 1}}),
                     {.at = {485, 270}, .opacity = 178});
    if (info.issucess) {
        addSuccess(info);
    } else {
        addFailure(info);
    }
}

void InvitedActivationDialog::addSuccess(const QYINVITEDACTIVATEINFO& info) {
    constexpr auto kMark = "icon/icon_activate_mark_succeed.png";
    // The width limit of 340 wraps the sentence, which then reaches from 315 to 655 and stays
    // inside the 760 of the dialog.
    container()
        ->add(label("恭喜您成功激活邀请码，快去邀请好友一起来玩！", 30, Palette::LightBrown), {.at = kHeadlineAt})
        ->setDimensions(340);
    // The panel is 125 high around 270, so it spans 207.5 to 332.5 and holds both lines, at 295
    // and 245.
    addLine(295, kMark, format("好友玩游戏，获得%d游戏豆", info.gamereward));
    addLine(245, kMark, format("好友充值，获得%d倍金额奖励", info.costreward));
    container()->add(label(format("当前邀请等级%d", info.level), 28, Palette::Green), {.at = {kTextX, 180}});
    container()->add(label("提升邀请等级拥有更多奖励", 22, Palette::Green), {.at = {kTextX, 145}});
    // The button is always created, but stays hidden where sharing is switched off.
    container()->add(labelButton(LabelButtonStyle::BorderYellow, "去邀请", 230, withClick(shareInviteCode)),
                     {.at = {kMiddle, 80}, .visible = profile::isShareEnabled()});
}

void InvitedActivationDialog::addFailure(const QYINVITEDACTIVATEINFO& info) {
    constexpr auto kMark = "icon/icon_activate_mark_failed.png";
    container()->add(label("您未满足激活条件：", 32, Palette::LightBrown), {.at = kHeadlineAt});
    // The requirement comes first and the player's own figure follows as the remark: 10 needed and
    // 4 played give "游戏局数10局（当前4局）".
    addLine(295, kMark, format("游戏局数%d局", info.needgame), format("（当前%d局）", info.game));
    addLine(245, kMark, format("累计充值金额>%d元", info.needtotalcost), format("（当前%d元）", info.totalcost));
    container()->add(label("以上条件满足任意一个即可激活邀请码", 26, Palette::Green), {.at = {kTextX, 165}});

    const auto play = [this] {
        // The empty optional leaves the play type open.
        dispatchEvent(EVT_QUICK_ENTER, std::optional<PLAY_TYPE>{});
        // Removal comes last, because it may destroy the dialog that this callback belongs to.
        removeFromParent();
    };
    const auto recharge = [this] {
        dispatchEvent(NTF_SHOP_SHOW, SHOP_TYPE::Beans);
        removeFromParent();
    };
    // The buttons stand 145 to either side of the middle, at 235 and 525; being 230 wide, they
    // leave a gap of 60.
    container()->add(labelButton(LabelButtonStyle::BorderGreen, "去玩游戏", 230, withClick(play)),
                     {.at = {kMiddle - 145, 80}});
    container()->add(labelButton(LabelButtonStyle::BorderYellow, "去充值", 230, withClick(recharge)),
                     {.at = {kMiddle + 145, 80}});
}

void InvitedActivationDialog::addLine(float y, const char* mark, const std::string& text, const std::string& remark) {
    // The mark ends at 290 and the text starts at 295, so marks of any width keep the same gap.
    container()->add(sprite(mark), {.at = {290, y}, .anchor = Anchor::Right});
    // The remark follows the text in the row, in green; the lines for a success pass none.
    LabelRow(container(), {295, y}).add(label(text, 28, Palette::Brown)).add(label(remark, 28, Palette::Green));
}
