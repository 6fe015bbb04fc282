/*
 * Draws the inviter's card: avatar and earnings on one side, a QR code of the invitation link and
 * the user id on the other. Where sharing is disabled, a stock picture takes the place of the QR
 * code and the share button is hidden. m_hint and m_close are kept because share switches them
 * around the capture, so both must exist before that button can be pressed.
 */
#include "Social/Invite/InvitedRewardDialog.h"

#include "App/Model/Profile.h"
#include "App/Util/NumberText.h"
#include "Result/Share/ShareLayer.h"
#include "Shared/Events/InvitedEvents.h"
#include "Social/Invite/InviteShare.h"
#include "UI/Widgets/Avatar.h"

namespace {

constexpr Size kSize{1134, 658};
constexpr auto kAmountFont = "fonts/common_fnt_7.fnt";

}  // namespace

InvitedRewardDialog::InvitedRewardDialog(const QYINVITEDCUMULATEINFO& earned, const QYDISPLAYEDINFO& player) {
    setContainerSize(kSize);
    container()->setY(container()->getY() + 20);
    container()->add(sprite("bg/bg_invite_share.png"), {.at = kSize.center()});
    addEarnings(earned, player);
    addCode(player.userId);
    m_close = container()->add(pictureButton("button/btn_invite_close.png", [this] { onClose(); }),
                               {.at = {kSize.width - 75, kSize.height - 93}});
}

void InvitedRewardDialog::addEarnings(const QYINVITEDCUMULATEINFO& earned, const QYDISPLAYEDINFO& player) {
    auto* head = container()->add(make<Head>(), {.at = {488, 449}});
    head->updateAvatar(player.avatar, player.faceUrl);
    // Each axis is scaled on its own to reach 150, so a head of 100 by 120 gets 1.5 and 1.25.
    head->setScale(150 / head->getWidth(), 150 / head->getHeight());
    container()->add(label(player.nickName, 28), {.at = {490, 345}});

    container()->add(label("领取奖励", 28), {.at = {400, 250}});
    addAmount("icon/icon_award_ticket.png", earned.rewardedticket, 275);
    addAmount("icon/icon_money.png", earned.rewardedmoney, 230);
    container()->add(label("推荐人数", 28), {.at = {400, 160}});
    container()->add(sprite("icon/icon_people_num.png"), {.at = {505, 160}});
    container()->add(bitmapLabel(std::to_string(earned.num), kAmountFont), {.at = {530, 160}, .anchor = Anchor::Left});
    container()->add(labelButton(LabelButtonStyle::DeepYellowM, "分 享", 230, withClick([this] { share(); })),
                     {.at = {500, 80}, .visible = profile::isShareEnabled()});
}

// Draws the amount and, when it is given in units of 万, that sign as a separate smaller label. The
// number and the test must use the same unit type, or the sign would not match the digits.
void InvitedRewardDialog::addAmount(const char* icon, Money amount, float y) {
    container()->add(sprite(icon), {.at = {500, y}, .scale = 0.9f});
    const Node* number =
        container()->add(bitmapLabel(util::getCalculateMoney(amount, UNIT_TYPE::Wan, false), kAmountFont),
                         {.at = {530, y}, .anchor = Anchor::Left});
    if (!util::isMoneyFormat(amount, UNIT_TYPE::Wan)) return;
    // Placed from the measured right edge, since the number's width varies: digits ending at x 600
    // put the sign at 605.
    container()->add(bitmapLabel("万", kAmountFont),
                     {.at = {number->getBoundingBox().right() + 5, y - 2}, .anchor = Anchor::Left, .scale = 0.7f});
}

void InvitedRewardDialog::addCode(UserId code) {
    constexpr Vec2 kPictureAt{887, 313};
    // Created hidden in both cases, because share uses it without a check.
    m_hint =
        container()->add(label("长按识别二维码，一起领红包", 24, Palette::Brown), {.at = {890, 500}, .visible = false});
    if (!profile::isShareEnabled()) {
        m_hint->setText("");
        container()->add(sprite("bg/bg_invite_share_default.png"), {.at = kPictureAt});
        container()->add(sprite("icon/icon_app.png"), {.at = kPictureAt});
    } else if (const auto qrCode = util::GetQRNode(inviteLink())) {
        // Brings the code to a width of 330 whatever its own size: a node 110 wide is scaled by 3.
        // If no node was made, the place stays empty.
        container()->add(qrCode, {.at = kPictureAt, .anchor = Anchor::Center, .scale = 330 / qrCode->getWidth()});
    }
    container()->add(label("记得填写我的红包口令哦", 24, Palette::Brown), {.at = {890, 125}});
    container()->add(sprite("icon/icon_red_bag.png"), {.at = {810, 78}});
    container()->add(bitmapLabel(std::to_string(code), "fonts/common_fnt_12.fnt", 3),
                     {.at = {845, 78}, .anchor = Anchor::Left, .scale = 0.8f});
}

void InvitedRewardDialog::share() {
    // The hint is turned on for SHOT_BEFORE and the close button is turned back on at SHOT_AFTER,
    // so the picture has the hint and lacks the button. Holding both by RefPtr keeps them alive
    // for the callback even if the dialog closes first.
    const auto onShot = [hint = RefPtr<Node>(m_hint), close = RefPtr<Node>(m_close)](ShareShot moment) {
        hint->setVisible(moment == ShareShot::SHOT_BEFORE);
        close->setVisible(moment == ShareShot::SHOT_AFTER);
    };
    ShareLayer::getInstance()->showCaptureViewShare(invitePlatforms(), ShareImage::INVITE_VIEW, this, onShot,
                                                    NTF_INVITED_SHARE_RESULT);
}
