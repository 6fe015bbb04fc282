#include "Account/Login/LoginController.h"

#include "Account/Model/RealNameModel.h"
#include "Account/Model/RemoteModel.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/OnlineParams.h"
#include "App/Model/Profile.h"
#include "App/Model/UserModel.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Hall/Model/RoomModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Match/Model/DuelMatchModel.h"
#include "Net/Socket/CWorkQueue.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Web/Results/AccountResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/MailEvents.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shared/Events/PopQueueEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Shared/Events/TaskEvents.h"
#include "Shop/Model/ExchangeModel.h"
#include "Shop/Model/FreeMoneyModel.h"
#include "Shop/Model/PropModel.h"
#include "Shop/Model/ShopModel.h"
#include "SideGames/Model/GuessCardsModel.h"
#include "Social/Model/MailModel.h"
#include "Welfare/Model/ActivityModel.h"
#include "Welfare/Model/SevenDaysGiftBagModel.h"
#include "Welfare/Model/SignModel.h"
#include "Welfare/Model/TaskModel.h"

namespace {

constexpr int kLoginExpired = -101;

template <class... Models>
void resetModels() {
    (model<Models>().reset(), ...);
}

}  // namespace

LoginController::LoginController() : Controller(NAME) {
    on(EVT_AUTO_LOGIN, &LoginController::doAutoLogin);
    on(EVT_COMMON_LOGIN, [this](const Credentials& typed) { doCommonLogin(typed, Source::Typed); });
    on(EVT_CHECK_LOGIN, &LoginController::doCheckLogin);
    on(NTF_LOGIN_FINISH, &LoginController::onConnetLoginFinish);
}

void LoginController::doAutoLogin() {
    engine::log("LoginController >>> 自动登录");
    if (m_isBusy) return;
    const auto& storage = model<LocalStorageModel>();
    if (storage.isGuestEnabled()) {
        doGuestLogin();
    } else if (storage.hasRecordLogin()) {
        doCommonLogin({storage.getRecordUserName(), storage.getRecordPassword()}, Source::Remembered);
    } else {
        dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::Login);
    }
}

void LoginController::doCommonLogin(const Credentials& credentials, Source source) {
    engine::log("LoginController >>> 正常登录");
    if (m_isBusy) return;
    executeLogin(credentials, source);
    app->web->doCommonLogin(m_pending.username, m_pending.password, guarded(&LoginController::onLoginComplete));
    dispatchEvent(NTF_LOGIN_BEGIN);
}

void LoginController::doGuestLogin() {
    engine::log("LoginController >>> 游客登录");
    executeLogin({}, Source::Remembered);
    app->web->doGuestLogin(guarded(&LoginController::onLoginComplete));
    dispatchEvent(NTF_LOGIN_BEGIN);
}

// Nothing of the last account may show under the next one.
void LoginController::executeLogin(const Credentials& credentials, Source source) {
    m_isBusy = true;
    m_pending = credentials;
    resetModels<UserModel, RoomModel, TableModel, OnlineModel, GameModel, SignModel, RemoteModel>();
    model<RemoteModel>().setIsGuest(m_pending.username.empty() || m_pending.password.empty());
    resetModels<ShopModel, DuelMatchModel, SevenDaysGiftBagModel, FreeMoneyModel>();
    model<ActivityModel>().resetHallActivity();
    resetModels<GuessCardsModel, MailModel, PropModel, ExchangeModel, TaskModel>();
    if (source == Source::Typed) model<LocalStorageModel>().clearRecordLogin();
    app->web->reset();
}

void LoginController::onLoginComplete(const LoginResult& reply) {
    engine::log("LoginController >>> 登录完成[code=%d]", reply.code);
    m_isBusy = false;
    if (reply.code != 0) return onLoginFailed(reply);
    storeSession(reply);
    rememberAccount(reply);
    app->connectProxy->DoConnect();
}

void LoginController::onLoginFailed(const LoginResult& reply) {
    dispatchEvent(NTF_NOT_LOGIN_STATUS);
    app->connectProxy->CloseConnect();
    if (reply.code < 0) {
        dispatchEvent(EVT_COMMON_ERROR, CommonError{reply.code, reply.reason});
    } else {
        dispatchEvent(NTF_LOGIN_FAILED, LoginFailure{reply.code, reply.reason, m_pending.username});
    }
}

void LoginController::storeSession(const LoginResult& reply) {
    model<RemoteModel>().setConnInfo(reply.connInfo);
    model<RemoteModel>().setSession(reply.sessionKey);

    QYUSERINFO me = reply.userInfo;
    me.accountName = m_pending.username;
    auto& users = model<UserModel>();
    users.setMyUserId(me.userId);
    users.updateUserInfo(me);
    users.updateGameInfo(reply.gameInfo);
    users.setUnbindEmailTime(reply.unbindEmailTime);
    users.setUnbindPhoneTime(reply.unbindPhoneTime);
    users.setAuthLevel(reply.authLevel);

    model<RoomModel>().setListRoomInfo(reply.rooms);
    model<SignModel>().setSigned(reply.isSigned);
    model<SignModel>().setCurTime(reply.date);
    model<RealNameModel>().setRealNameInfo(reply.realNameInfo);
    model<OnlineModel>().setGameReconnect(reply.isPlaying);
}

void LoginController::rememberAccount(const LoginResult& reply) {
    auto& storage = model<LocalStorageModel>();
    storage.setRecordLogin(m_pending.username, m_pending.password);
    if (model<RemoteModel>().getIsGuest() || profile::isCustomizedVersion()) return;
    const QYUSERINFO& me = reply.userInfo;
    storage.saveRecordAccountInfo(
        {m_pending.username, m_pending.password, me.nickName, me.userId, me.avatar, me.faceUrl});
}

void LoginController::onConnetLoginFinish() {
    auto& online = model<OnlineModel>();
    online.reset();
    online.createMatchChannel();
    online.createHornChannel();
    online.createCompetitionChannel();
    onAfterLogin();
    app->workQueue->PushItem(checkRealNameOnLogin);
}

void LoginController::onAfterLogin() {
    dispatchEvent(NTF_LOAD_POP_QUEUE);
    dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
    dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Silent);
    dispatchEvent(EVT_SILENT_GET_ACTIVITY);
    dispatchEvent(EVT_CHECK_FIRST_PURCHASE);
    dispatchEvent(NTF_ACCOUNT_DIALOGS_REMOVE);
    dispatchEvent(NTF_SIGN_MENU_DATE);
    dispatchEvent(EVT_CHECK_DELIVER);
    dispatchEvent(EVT_MAIL_CEHCK_START);
    dispatchEvent(EVT_TASK_CHECK);
    dispatchEvent(EVT_GET_SHOPCONFIG, ShopConfigRequest{.config = 1, .silent = true});
    dispatchEvent(EVT_GET_DUELMATCH_CONFIG, RequestMode::Silent);
    dispatchEvent(EVT_CHARM_CONFIG);
    dispatchEvent(EVT_BET_RED_CHECK);
    dispatchEvent(NTF_CHECK_POP_QUEUE);
}

void LoginController::checkRealNameOnLogin() {
    auto& realName = model<RealNameModel>();
    if (!realName.isRealNameAuthed() && app->onlineParams->needRealNameOnLogin()) realName.notifyRealNameAuth({});
}

void LoginController::doCheckLogin() {
    if (model<RemoteModel>().getIsOnline()) app->web->doCheckLogin(guarded(&LoginController::onCheckLoginComplete));
}

void LoginController::onCheckLoginComplete(const WebResult& reply) {
    if (reply.code != kLoginExpired) return;
    model<RemoteModel>().setIsOnline(false);
    changeScene(SCENE::Hall);
    app->workQueue->PushItem([] { dispatchEvent(NTF_FEEDBACK_DIALOG, LoginFeedback::Disconnected); });
}
