#include "Hall/Settings/SettingDialog.h"

#include "Account/Model/RemoteModel.h"
#include "App/Model/Profile.h"
#include "App/Util/MusicUtil.h"
#include "App/Util/PlatformFunction.h"
#include "Hall/Settings/SwitchAccount.h"
#include "Hall/Update/AppUpdate.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/TableEvents.h"

using util::MusicUtil;

namespace {

constexpr auto kPanel = "bg/bg_flower_light_rect.png";
constexpr Size kHallPanel{358, 261};
constexpr float kAccountButtonInset = 94;

struct Switch {
    const char* title;
    bool (*isOn)();
    void (*turn)(bool on);
};

void setSingleTouchPlay(bool on) {
    model<LocalStorageModel>().setSingleTouchPlay(on);
    dispatchEvent(NTF_UPDATE_TOUCH_PLAY);
}

constexpr Switch kSwitches[] = {
    {"音乐", MusicUtil::is_background_music_on, MusicUtil::set_is_background_music_on},
    {"音效", MusicUtil::is_effect_music_on, MusicUtil::set_is_effect_music_on},
    {"单击出牌", [] { return model<LocalStorageModel>().getSingleTouchPlay(); }, setSingleTouchPlay},
};

RefPtr<Node> switchLook(bool on) {
    const auto track = nineSlice(on ? "bg/bg_green.png" : "bg/bg_brown_round.png");
    track->setSize({120, track->getHeight()});
    const float y = track->getHeight() / 2;
    track->add(label(on ? "已开" : "已关", 26),
               {.at = {on ? 13 : 107, y}, .anchor = on ? Anchor::Left : Anchor::Right});
    track->add(sprite("button/btn_yellow_spade.png"),
               {.at = {on ? 130 : -10, y}, .anchor = on ? Anchor::Right : Anchor::Left});
    return track;
}

RefPtr<Node> createMenuToggle(const Switch& setting) {
    enum { kOn, kOff };
    const auto onToggle = [turn = setting.turn](int look) {
        playClick();
        turn(look == kOn);
    };
    const auto toggle = make<engine::ToggleButton>(std::vector{switchLook(true), switchLook(false)}, onToggle);
    toggle->setIndex(setting.isOn() ? kOn : kOff);
    return toggle;
}

RefPtr<Node> switchPanel(Size size, float margin, float rowHeight) {
    const auto panel = nineSlice(kPanel, size);
    float y = size.height - 55;
    for (const auto& setting : kSwitches) {
        panel->add(label(setting.title, 32, Palette::Brown), {.at = {margin, y}, .anchor = Anchor::Left});
        panel->add(createMenuToggle(setting), {.at = {size.width - margin, y}, .anchor = Anchor::Right});
        y -= rowHeight;
    }
    return panel;
}

}  // namespace

SettingDialog::SettingDialog(SHOWTYPE type) {
    type == SHOWTYPE::Hall ? initHallView() : initGameView();
}

void SettingDialog::initFrame(Size size, float lineWidth) {
    initBg(kBigBg, size);
    initTitle("设置", 50, 36, Palette::DarkRed);
    initLine({lineWidth, 10}, 80, "bg/bg_brown_line.png");
}

void SettingDialog::initHallView() {
    initFrame({793, 522}, 595);
    container()->add(switchPanel(kHallPanel, 30, 75),
                     {.at = {containerWidth() - 30, containerHeight() - 93}, .anchor = Anchor::TopRight});
    initAccountPanel();
    initServices();
}

void SettingDialog::initGameView() {
    initFrame({580, 400}, 450);
    container()->setY(container()->getY() - 12 * WindowUtil::scaleFit);
    container()->add(switchPanel({530, 281}, 50, 85), {.at = {containerWidth() / 2, 25}, .anchor = Anchor::Bottom});
}

void SettingDialog::initAccountPanel() {
    auto* panel = container()->add(nineSlice(kPanel, kHallPanel),
                                   {.at = {30, containerHeight() - 93}, .anchor = Anchor::TopLeft});
    m_name = panel->add(label("游客", 32, Palette::Brown),
                        {.at = {kHallPanel.width / 2, kHallPanel.height - 60}, .anchor = Anchor::Top});

    auto* buttons = panel->add(make<Node>(), {.visible = profile::isAccountEnabled()});
    const auto onChange = closingAfter([] { requestAccountSwitch(model<RemoteModel>().getIsGuest()); });
    const auto onUpgrade = closingAfter([] { dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::Upgrade); });
    m_switchButton = buttons->add(labelButton(LabelButtonStyle::YellowS, "切换账号", 165, onChange),
                                  {.at = {kAccountButtonInset, 94}});
    m_upgradeButton = buttons->add(labelButton(LabelButtonStyle::YellowS, "升级账号", 165, onUpgrade),
                                   {.at = {kHallPanel.width - kAccountButtonInset, 94}});
}

void SettingDialog::initServices() {
    const bool canUpdate = profile::isAutoUpdateEnabled();
    const auto addService = [this](LabelButtonStyle style, const char* text, float x, Button::Callback onClick) {
        return container()->add(labelButton(style, text, 200, std::move(onClick)), {.at = {x, 100}});
    };
    addService(LabelButtonStyle::BorderGreenM, "常见问题", canUpdate ? 155 : 220,
               closingAfter([] { dispatchEvent(NTF_HELP_USER_CLICK, HELP_EVENT_TYPE::CommonProblems); }));
    addService(LabelButtonStyle::BorderYellowM, "我要反馈", canUpdate ? 395 : 570,
               closingAfter(PlatformFunction::showFeedback));
    if (!canUpdate) return;

    m_updateButton = addService(LabelButtonStyle::BorderGreenM, "检查更新", 635,
                                withClick([] { AppUpdate::getInstance()->doManualCheckUpdate(); }));
    const Vec2 at = m_updateButton->getPosition();
    m_newBadge = container()->add(sprite("icon/icon_new.png"), {.at = at + Vec2{70, 40}, .visible = false});
    m_upToDate = container()->add(label("当前已是最新版本", 24, Palette::LightBrown),
                                  {.at = at - Vec2{0, 59}, .visible = false});
}

Button::Callback SettingDialog::closingAfter(std::function<void()> action) {
    return [this, action = std::move(action)] {
        action();
        onClose();
    };
}

void SettingDialog::updateLeftContent(bool isOnline, bool isGuest, const std::string& name) {
    if (!m_name) return;
    const bool canUpgrade = isOnline && isGuest;
    m_name->setText(!isOnline ? "未登录" : isGuest ? "游客" : name);
    m_upgradeButton->setVisible(canUpgrade);
    m_switchButton->setX(canUpgrade ? kAccountButtonInset : m_name->getX());
    m_switchButton->setScale(canUpgrade ? 1 : 1.2f);
}

void SettingDialog::setUpdateVersion(bool hasUpdate) {
    if (!m_updateButton) return;
    m_newBadge->setVisible(hasUpdate);
    m_upToDate->setVisible(!hasUpdate);
    m_updateButton->setGray(!hasUpdate);
    m_updateButton->setEnabled(hasUpdate);
}

void SettingDialog::onExit() {
    MusicUtil::SaveSettings();
}
