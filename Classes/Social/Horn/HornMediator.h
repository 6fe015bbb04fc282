#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/HornRecords.h"
#include "Shared/Records/UserRecords.h"

class HornBar;
class UserInfoDialog;

// The loudspeaker of a scene: the bar that shows each message once, the hall's dialog and a sender's card. The bar of
// a hall stays; that of a table is there only while a message rolls.
class HornMediator : public Mediator {
public:
    static constexpr auto NAME = "HornMediator";

    HornMediator();

    void onRegister() override;

private:
    void onNewHorn(const QYHORNINFO& message);
    void showHorn();
    void onHornBarDisplayEnd();
    void onShowDialog();
    void onHideDialog();
    void onPropChanged(int propId);
    void onCountButton();
    void onUseHornResult(const UseHornResult& result);
    void onShowUserInfo(const QYDISPLAYEDINFO& info);
    void onSceneExit();

    std::vector<QYHORNINFO> m_waiting;
    bool m_isShowing = false;
    ViewSlot<HornBar> m_bar;
    ViewSlot<UserInfoDialog> m_playerCard;
};
