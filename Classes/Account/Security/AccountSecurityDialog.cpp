#include "Account/Security/AccountSecurityDialog.h"

#include "App/Model/UserModel.h"
#include "App/Util/Lists.h"
#include "App/Util/TimeUtil.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/SecurityEvents.h"

namespace {

constexpr FrameLayout kFrame{{720, 525}, 45, 600};
constexpr float kCaptionX = 75;
constexpr float kValueX = 235;
constexpr float kAccountY = 375;

struct Badge {
    RealNameStatus status;
    const char* image;
    Vec2 offset;  // From the right end of the account row.
};

constexpr Badge kBadges[] = {
    {RealNameStatus::NotSubmitted, "icon/icon_realname_noaudit.png", {-40, 10}},
    {RealNameStatus::UnderReview, "icon/icon_realname_audited.png", {-25, 10}},
    {RealNameStatus::Certified, "icon/icon_realname_success.png", {-25, 0}},
    {RealNameStatus::Rejected, "icon/icon_realname_failed.png", {-40, 10}},
};

RefPtr<Label> badgeNote(const QYREALNAMEINFO& realName) {
    if (realName.status == RealNameStatus::Rejected) return label(realName.desc, 15, {105, 106, 105});
    if (realName.status != RealNameStatus::UnderReview || realName.freshtime.empty()) return nullptr;
    const std::tm due = util::TimeUtil::GetDatetimeFromFormatString(realName.freshtime);
    return label(engine::format("预计%d月%d日完成", due.tm_mon + 1, due.tm_mday), 18, {17, 180, 13});
}

}  // namespace

struct AccountSecurityDialog::ContactRow {
    float y;
    const char* caption;
    const char* bindText;
    SecurityDialog bind;
    SecurityDialog unbind;
};

AccountSecurityDialog::AccountSecurityDialog(const QYUSERINFO& user, bool isGuest, const QYREALNAMEINFO& realName)
    : AccountFrame("账号安全", kFrame), m_isGuest(isGuest) {
    addAccountRow(user.accountName);
    addContactRow({285, "手机号：", "绑定手机", SecurityDialog::BindPhone, SecurityDialog::UnbindPhone}, user.mobile,
                  model<UserModel>().getUnbindPhoneLeftDay());
    addContactRow({195, "邮    箱：", "绑定邮箱", SecurityDialog::BindEmail, SecurityDialog::UnbindEmail}, user.email,
                  model<UserModel>().getUnbindEmailLeftDay());
    addPasswordRow();
    addRealNameBadge(realName);
}

void AccountSecurityDialog::addAccountRow(const std::string& accountName) {
    addCaption(m_isGuest ? "游    客：" : "用户名：", {kCaptionX, kAccountY});
    if (!m_isGuest) {
        addCaption(accountName, {kValueX, kAccountY});
        return;
    }
    const auto upgrade = withClick([this] {
        dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::Upgrade);
        dismiss();
    });
    auto* button = addFromLeft(labelButton(LabelButtonStyle::YellowS, "升级账号", 280, upgrade), {kValueX, kAccountY});
    auto* bubble =
        button->add(sprite("bg/bg_bubble_orange.png"), {.at = {20, button->getHeight()}, .anchor = Anchor::Left});
    auto* reward =
        bubble->add(label("送豆", 24), {.at = bubble->getSize().at(Anchor::Top) - Vec2{0, 7}, .anchor = Anchor::Top});
    reward->setOutline(Colors::White, 1);
}

void AccountSecurityDialog::addContactRow(const ContactRow& row, const std::string& contact, int daysUntilUnbind) {
    addCaption(row.caption, {kCaptionX, row.y});
    if (contact.empty()) {
        const auto bind = withClick([this, row] {
            if (requireNamedAccount()) leadTo(row.bind);
        });
        addFromLeft(labelButton(LabelButtonStyle::LightYellowS, row.bindText, 280, bind), {kValueX, row.y});
        return;
    }
    const auto* value = addCaption(contact, {kValueX, row.y});
    if (daysUntilUnbind < 1) {
        const auto unbind = withClick([this, row] { leadTo(row.unbind); });
        addFromLeft(labelButton(LabelButtonStyle::LightYellowS, "解绑", 90, unbind), {containerWidth() - 125, row.y});
    } else {
        addFromLeft(label(engine::format("（%d天后可解绑）", daysUntilUnbind), 24, Palette::LightBrown),
                    value->getPosition() - Vec2{3, value->getHeight()});
    }
}

void AccountSecurityDialog::addPasswordRow() {
    const auto* caption = addCaption("密码管理：", {kCaptionX, 105});
    const auto change = withClick([this] {
        if (!requireNamedAccount()) return;
        dispatchEvent(NTF_CHOOSE_RESETPWD_DIALOG, ResetModeChoice{true, ResetPosition::Change});
        dismiss();
    });
    addFromLeft(LabelButton::createLabelButton("修改密码", change, Palette::LightBrown, kCaptionSize),
                rightOf(caption) + Vec2{10, 3});
}

void AccountSecurityDialog::addRealNameBadge(const QYREALNAMEINFO& realName) {
    const Badge* badge = util::findBy(kBadges, &Badge::status, realName.status);
    if (!badge) return;
    const auto open = withClick([this, badge] {
        if (badge->status == RealNameStatus::Rejected) tip("您实名验证失败，请重新填写");
        leadTo(SecurityDialog::Certification);
    });
    const auto* button =
        container()->add(pictureButton(badge->image, open),
                         {.at = Vec2{containerWidth(), kAccountY} + badge->offset, .anchor = Anchor::Right});
    container()->add(badgeNote(realName), {.at = button->getPosition() - button->getCenter() - Vec2{0, 5}});
}

bool AccountSecurityDialog::requireNamedAccount() const {
    if (m_isGuest) tip("您当前为游客账号，请先升级账号");
    return !m_isGuest;
}

void AccountSecurityDialog::leadTo(SecurityDialog next) {
    dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, next);
    dismiss();
}

void AccountSecurityDialog::dismiss() {
    dispatchEvent(NTF_ACCOUNT_SECURITY_REMOVE, SecurityDialog::Overview);
}
