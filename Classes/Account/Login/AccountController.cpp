#include "Account/Login/AccountController.h"

#include "Account/Model/RemoteModel.h"
#include "App/Model/UserModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Net/Web/Results/AccountResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/PopQueueEvents.h"
#include "UI/Flow/Replies.h"

namespace {

bool acceptAccountReply(const WebResult& reply) {
    if (reply.code > 0) dispatchEvent(NTF_ACCOUNT_REQUEST_END);
    return acceptReply(reply, {.keepsWaiting = true});
}

}  // namespace

AccountController::AccountController() : Controller(NAME) {
    on(EVT_REGIST, &AccountController::doRegist);
    on(EVT_GUEST_UPGRADE, &AccountController::doGuestUpgrade);
    on(EVT_GET_GAMEINFO, &AccountController::doGetGameInfo);
    on(EVT_GET_GAMESINFO, &AccountController::doGetGamesInfo);
    on(EVT_GET_USERINFO, &AccountController::doGetUserInfo);
    on(EVT_GET_USERSINFO, &AccountController::doGetUsersInfo);
    on(EVT_NEW_PLAYER_GIFT_BAG, &AccountController::doNewPlayerGiftBagInfo);
}

void AccountController::doRegist(const Credentials& credentials) {
    m_pending = credentials;
    app->web->doRegist(m_pending.username, m_pending.password, guarded(&AccountController::onRegistComplete));
    dispatchEvent(NTF_ACCOUNT_REQUEST_BEGAN);
}

void AccountController::onRegistComplete(const WebResult& reply) {
    if (!acceptAccountReply(reply)) return;
    dispatchEvent(NTF_ACCOUNT_REQUEST_END);
    dispatchEvent(EVT_COMMON_LOGIN, m_pending);
}

void AccountController::doGuestUpgrade(const Credentials& credentials) {
    engine::log("AccountController >>> 升级账号");
    if (std::exchange(m_isUpgrading, true)) return;
    m_pending = credentials;
    app->web->doGuestUpgrade(m_pending.username, m_pending.password,
                             guarded(&AccountController::onGuestUpgradeComplete));
    dispatchEvent(NTF_ACCOUNT_REQUEST_BEGAN);
}

void AccountController::onGuestUpgradeComplete(const GuestUpgradeResult& reply) {
    engine::log("AccountController >>> 升级完成[code=%d]", reply.code);
    m_isUpgrading = false;
    if (!acceptAccountReply(reply)) return;
    adoptPendingName();
    if (reply.money != 0) model<UserModel>().addMyMoney(reply.money);
    dispatchEvent(NTF_ACCOUNT_REQUEST_END);
    dispatchEvent(NTF_ACCOUNT_DIALOGS_REMOVE);
    dispatchEvent(NTF_ACCOUNT_CHAGE_UPDATE);
}

// The guest's login goes on under the new name.
void AccountController::adoptPendingName() {
    QYUSERINFO me = model<UserModel>().getMyUserInfo();
    me.accountName = m_pending.username;

    auto& storage = model<LocalStorageModel>();
    storage.setRecordLogin(m_pending.username, m_pending.password);
    storage.saveRecordAccountInfo({me.accountName, m_pending.password, me.nickName, me.userId, me.avatar, me.faceUrl});
    model<UserModel>().updateUserInfo(me);
    model<RemoteModel>().setIsGuest(false);
}

void AccountController::doGetGamesInfo(const std::vector<UserId>& ids) {
    app->web->doGetGameInfo(ids, guarded(&AccountController::onGetGameInfoComplete));
}

void AccountController::onGetGameInfoComplete(const GetGameInfoResult& reply) {
    engine::log("AccountController::onGetGameInfoComplete >>>[code=%d]", reply.code);
    if (reply.code != 0) return;
    for (const auto& game : reply.games) model<UserModel>().updateInfoMoney(game.userId, game.money);
}

void AccountController::doGetUsersInfo(const std::vector<UserId>& ids) {
    app->web->doGetUserInfo(ids, guarded(&AccountController::onGetUserInfoComplete));
}

void AccountController::onGetUserInfoComplete(const GetUserInfoResult& reply) {
    engine::log("AccountController::onGetUserInfoComplete >>>[code=%d]", reply.code);
    if (reply.code != 0) return;
    for (const auto& user : reply.users) model<UserModel>().updateInfoCoin(user.userId, user.coin);
}

void AccountController::doNewPlayerGiftBagInfo() {
    engine::log("AccountController::doNewPlayerGiftBagInfo >>>");
    app->web->doNewPlayerGiftBagInfo(guarded(&AccountController::onNewPlayerGiftBagInfoComplete));
}

void AccountController::onNewPlayerGiftBagInfoComplete(const NewPlayerGiftBagResult& reply) {
    engine::log("AccountController::onNewPlayerGiftBagInfoComplete >>>[code=%d]", reply.code);
    if (reply.code != 0) dispatchEvent(NTF_CLEAR_POP_QUEUE);
    if (!acceptReply(reply, {.keepsWaiting = true})) return;

    model<UserModel>().setNewPlayer(reply.info.newPlayer);
    dispatchEvent(NTF_UNLOAD_POP_QUEUE);
    if (reply.info.newPlayer) {
        dispatchEvent(NTF_NEW_PLAYER_GIFT_BAG, reply.info);
    } else {
        dispatchEvent(NTF_CHECK_POP_QUEUE);
    }
}
