/*
 * Lays out the avatar or a back arrow, then the nickname and the money bar below it, and refreshes
 * them from a user record. The constructor creates the widgets first and ends with the same update
 * that later changes go through. Clicks leave as menu clicks, so the panel knows nothing of what
 * they open.
 */
#include "Hall/Navigation/UserInfoPanel.h"

#include "UI/Menus/CommonMenu.h"
#include "UI/Widgets/Avatar.h"
#include "UI/Widgets/MoneyBar.h"
#include "UI/Widgets/Nickname.h"

UserInfoPanel::UserInfoPanel(const QYDISPLAYEDINFO& info, bool isInHall) {
    if (isInHall) {
        addAvatar();
    } else {
        add(pictureButton("button/btn_arrow_back.png", [] { clickMenu(MENU::Back); }));
    }
    m_nickname = add(make<Nickname>(info.nickName, 28), {.at = {58, 0}});
    m_money = add(make<MoneyBar>(MoneyBar::QYBARINFO{.amount = info.money,
                                                     .background = "bg/bg_gray_round.png",
                                                     .capInsets = {25, 20, 1, 1},
                                                     .width = 180,
                                                     .autoWiden = true}));
    m_money->setIconScale(0.9f);
    m_money->setPosition(m_nickname->getPosition() - Vec2{5, m_money->getHeight() / 2 + 25});
    // The avatar was made without a picture, so this call is what first gives it one.
    updateInfo(info);
}

void UserInfoPanel::addAvatar() {
    constexpr Size kFace{80, 80};
    const Size frame = add(sprite("bg/bg_head_out_round.png"))->getSize();
    auto* clip = add(make<engine::ClipStencil>(nineSlice("bg/bg_round_rect_black.png", kFace, {6, 6, 1, 1})));
    m_avatar = clip->add(make<Avatar>());
    // The larger ratio makes the picture cover the whole face: one of 160 by 100 is scaled by 0.8
    // to 128 by 80, and the stencil cuts off the extra width.
    m_avatar->setScale(std::max(kFace.width / m_avatar->getWidth(), kFace.height / m_avatar->getHeight()));
    // The button has a size but no picture, and makes the whole frame clickable, not just the
    // face.
    add(make<Button>([] { clickMenu(MENU::UserCenter); }, frame), {.anchor = Anchor::Center});

    auto* strip =
        add(sprite("bg/bg_head_bottom_frame.png"), {.at = {0, 5 - frame.height / 2}, .anchor = Anchor::Bottom});
    strip->add(label("个人信息", 14, {227, 255, 243}), {.at = strip->getCenter()});
}

void UserInfoPanel::updateInfo(const QYDISPLAYEDINFO& info) {
    // Outside the hall there is no avatar, and the pointer stays null.
    if (m_avatar) m_avatar->update(info.avatar, info.faceUrl);
    m_nickname->update(info.nickName);
    updateUserMoney(info.money);
}

void UserInfoPanel::updateUserMoney(Money amount) {
    m_money->update(amount);
}
