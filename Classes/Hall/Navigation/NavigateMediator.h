#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/MenuRecords.h"
#include "UI/Flow/DelayedSceneChange.h"

class ConfirmDialog;
class NavigateLayer;
class SettingDialog;

// The hub of the hall: it shows the navigation bars, keeps their red marks, and turns each menu click into the request
// of the feature behind it.
class NavigateMediator : public Mediator {
public:
    static constexpr auto NAME = "NavigateMediator";

    NavigateMediator();

    void onRegister() override;
    void onRemove() override;

private:
    void onMenuClick(MENU menu);
    void showSettings();
    void showLoggedOut();
    void updateSignDate();
    void updateRedPoint(MENU menu);
    void updateRedPoints();

    ViewSlot<NavigateLayer> m_bars;
    ViewSlot<engine::Node> m_overlay;
    ViewSlot<SettingDialog> m_settings;
    ViewSlot<ConfirmDialog> m_confirm;
    DelayedSceneChange m_exit;
    bool m_showsWaiting = false;
};
