#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/AccountRecords.h"
#include "Shared/Records/Basics.h"

// The account requests that are not logins: registering, upgrading a guest, fetching balances again, and asking for the
// newcomer's gift.
class AccountController : public Controller {
public:
    static constexpr auto NAME = "AccountController";

    AccountController();

private:
    void doRegist(const Credentials& credentials);
    void onRegistComplete(const WebResult& reply);

    void doGuestUpgrade(const Credentials& credentials);
    void onGuestUpgradeComplete(const GuestUpgradeResult& reply);
    void adoptPendingName();

    void doGetGameInfo(UserId id) { doGetGamesInfo({id}); }
    void doGetGamesInfo(const std::vector<UserId>& ids);
    void onGetGameInfoComplete(const GetGameInfoResult& reply);
    void doGetUserInfo(UserId id) { doGetUsersInfo({id}); }
    void doGetUsersInfo(const std::vector<UserId>& ids);
    void onGetUserInfoComplete(const GetUserInfoResult& reply);

    void doNewPlayerGiftBagInfo();
    void onNewPlayerGiftBagInfoComplete(const NewPlayerGiftBagResult& reply);

    Credentials m_pending;
    bool m_isUpgrading = false;
};
