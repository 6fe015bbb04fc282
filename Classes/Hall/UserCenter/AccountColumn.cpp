/*
 * Builds the avatar, the number, the account line and the buttons once, in the constructor, and
 * refills them from the record handed to update(). The guest flag and the account name are kept as
 * members, because clicks read them again long after update() has returned. Whether the name is
 * masked is kept in a stored setting, so the choice outlives the column. Clicks leave as events,
 * except the account switch, which is a direct call.
 */
#include "Hall/UserCenter/AccountColumn.h"

#include "App/Model/Profile.h"
#include "Hall/Settings/SwitchAccount.h"
#include "Hall/UserCenter/UserCenterSheet.h"
#include "LocalStorage/Setting.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/HallEvents.h"
#include "UI/Widgets/Avatar.h"
#include "UI/Widgets/LabelRow.h"

namespace {

// Despite its key, true means masked.
constexpr Setting<bool> kIsMasked{"is_open_userinfo", true};

// Measured up from the avatar's middle; the column stretches a third as much as the window.
Vec2 fromAvatar(float x, float rise) {
    // A rise of 0 lies 50 below the point at depth 190. If tall(1) is 1, a rise of 170 gives 170 *
    // 3 / 3 - 50 = 120 above that point.
    return fromTop(x, 190) + Vec2{0, rise * (2 + tall(1)) / 3 - 50};
}

void requestUpgrade() {
    dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::Upgrade);
}

}  // namespace

AccountColumn::AccountColumn() : m_number(label("", 30, Palette::Brown)) {
    addAvatar();
    LabelRow(this, fromAvatar(100, 170)).add(label("蓝橙号：", 30, Palette::DarkRed)).add(m_number, 5);
    m_account = add(label("", 30, Palette::Brown), {.at = fromAvatar(218, -175)});
    // Both eyes stand on the same spot and resetUserInfo() shows one at most. The flag is the
    // state that a click leads to: the open eye masks the name, the closed one reveals it.
    const auto addEye = [this](const char* image, bool masks) {
        return add(pictureButton(image, withClick([this, masks] { resetUserInfo(masks); }), TouchSize::Enlarged),
                   {.at = fromAvatar(212, -230)});
    };
    m_openEye = addEye("button/btn_eye_open.png", true);
    m_closedEye = addEye("button/btn_eye_close.png", false);
    m_buttons = add(make<Node>(), {.visible = profile::isAccountEnabled()});
}

void AccountColumn::addAvatar() {
    constexpr Size kFrame{305, 305};
    constexpr Size kFace{286, 286};
    constexpr Color kCaption{255, 246, 227};
    auto* frame = add(make<Button>(withClick([this] { onAvatarClick(); }), kFrame),
                      {.at = fromAvatar(206, 0), .anchor = Anchor::Center});
    frame->add(nineSlice("bg/bg_head_out_round.png", kFrame, {40, 40, 1, 1}), {.at = kFrame.center()});
    auto* clip = frame->add(make<engine::ClipStencil>(nineSlice("bg/bg_round_rect_black.png", kFace, {6, 6, 1, 1})),
                            {.at = kFrame.center()});
    m_avatar = clip->add(make<Avatar>());
    // The caption's strip is a child of the stencil, so the face's rounded corners cut it too.
    clip->add(nineSlice("bg/bg_gray_rect.png", Size{kFace.width, 53}),
              {.at = {0, -m_avatar->getHeight() / 2}, .anchor = Anchor::Bottom});
    frame->add(label("点击更换头像", 26, kCaption), {.at = {kFrame.width / 2, 16}, .anchor = Anchor::Bottom})
        ->setOutline(kCaption, 1);
}

// The name and the guest flag must be stored first, since updateAccountMenu() and resetUserInfo()
// read them from the members.
void AccountColumn::update(const QYDISPLAYEDINFO& info, bool isGuest) {
    m_accountName = info.accountName;
    m_isGuest = isGuest;
    updateDisplayFace(info);
    m_number->setText(std::to_string(info.userId));
    updateAccountMenu();
    resetUserInfo(kIsMasked.get());
}

void AccountColumn::updateDisplayFace(const QYDISPLAYEDINFO& info) {
    m_avatar->update(info.avatar, info.faceUrl);
}

// Only a guest in a build with accounts enabled is sent to the upgrade; others get the choice of
// faces.
void AccountColumn::onAvatarClick() const {
    if (!m_isGuest || !profile::isAccountEnabled()) return dispatchEvent(NTF_SHOW_CHANGEFACE_SYSTEM);
    toast("升级为正式账号后才可修改头像");
    requestUpgrade();
}

void AccountColumn::updateAccountMenu() {
    m_buttons->removeAllChildren();
    if (m_isGuest) {
        m_buttons->add(labelButton(LabelButtonStyle::BorderYellow, "升级账号", 223, withClick(requestUpgrade)),
                       {.at = fromAvatar(218, -240)});
    }
    const auto onSwitch = withClick([this] { requestAccountSwitch(m_isGuest); });
    // For a guest the button moves down from -318 to -335, to leave room for the upgrade button at
    // -240.
    m_buttons->add(labelButton(LabelButtonStyle::BorderGreen, "切换账号", 223, onSwitch),
                   {.at = fromAvatar(218, m_isGuest ? -335 : -318)});
}

// Stores the choice even for a guest, whose line shows the guest caption whatever the flag says
// and who gets no eye.
void AccountColumn::resetUserInfo(bool isMasked) {
    kIsMasked.set(isMasked);
    m_account->setText(m_isGuest ? "游客" : isMasked ? "账号：★★★★★" : engine::format("账号：%s", m_accountName));
    const bool hasEye = !m_isGuest && !profile::isCustomizedVersion();
    m_openEye->setVisible(hasEye && !isMasked);
    m_closedEye->setVisible(hasEye && isMasked);
}
