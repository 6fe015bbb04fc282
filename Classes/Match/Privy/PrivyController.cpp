/*
 * Turns private-room events into web requests, and their replies into model state and further
 * events. Creating and joining a room meet in `enterRoom`, which stores the room and asks the game
 * channel to join. The scene changes only later, when NTF_JOIN_GAME_PRIVY arrives. Look-ups store
 * the room as well but stop at a dialog or a panel update.
 */
#include "Match/Privy/PrivyController.h"

#include "Account/Model/RemoteModel.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Online/Channels/GameChannel.h"
#include "Match/Model/PrivyModel.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/PrivyEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Social/Model/HornModel.h"
#include "UI/Flow/Replies.h"

namespace {

constexpr int kTooPoorToJoin = 1213;
constexpr int kTooPoorToCreate = 1219;

// Hides the waiting sign before the reply is judged, so that it goes away on a failure too.
bool hideWaitingAndAccept(const WebResult& reply) {
    hideWaiting();
    return acceptReply(reply);
}

// The id is passed apart from the table because the replies carry it under different names:
// `tableid` in a look-up, `privyid` in an entry.
void storeRoom(int privyId, const PrivyTableResult& table) {
    auto& privy = model<PrivyModel>();
    privy.setPrivyId(privyId);
    privy.setPrivyRoomInfo(table.room);
    privy.setPlayConfig(table.playConfig);
    privy.setRuleData(table.options);
}

void storeLookUp(const PrivyRoomInfoResult& reply) {
    // The reset also empties the create config, which `storeRoom` does not fill again. The create
    // dialog does not depend on the old one, since `onPrivyConfigComplete` stores a new config
    // before it asks for the dialog.
    model<PrivyModel>().reset();
    storeRoom(reply.tableid, reply);
}

}  // namespace

PrivyController::PrivyController() : Controller(NAME) {
    on(EVT_PRIVY_CONFIG, &PrivyController::doPrivyConfig);
    on(EVT_PRIVY_CREATE, &PrivyController::doPrivyCreate);
    on(EVT_PRIVY_RULE_CONFIG, &PrivyController::doPrivyRuleConfig);
    on(EVT_PRIVY_JOIN_TABLE, &PrivyController::doPrivyJoinTable);
    on(EVT_PRIVY_ROOM_INFO, &PrivyController::doPrivyRoomInfo);
    on(EVT_SILENT_PRIVY_ROOM_INFO, &PrivyController::doSilentPrivyRoomInfo);
    on(NTF_JOIN_GAME_PRIVY, &PrivyController::onCreatePrivyGame);
}

void PrivyController::doPrivyConfig() {
    engine::log("PrivyController >>> 获取私人场配置");
    showWaiting();
    app->web->doPrivyConfig(guarded(&PrivyController::onPrivyConfigComplete));
}

void PrivyController::doPrivyRuleConfig(const PrivyRuleRequest& request) {
    engine::log("PrivyController >>> 获取私人场规则配置 privytype=%d, playtype=%d", request.privytype,
                static_cast<int>(request.playtype));
    showWaiting();
    app->web->doPrivyRuleConfig(request.privytype, request.playtype,
                                guarded(&PrivyController::onPrivyRuleConfigComplete));
}

void PrivyController::doPrivyCreate(const QYPRIVYCREATE& create) {
    engine::log("PrivyController >>> 创建私人房间");
    showWaiting();
    app->web->doPrivyCreate(create, guarded(&PrivyController::onPrivyCreateComplete));
}

void PrivyController::doPrivyJoinTable(int privyId) {
    engine::log("PrivyController >>> 加入私人房间 %d", privyId);
    showWaiting();
    app->web->doPrivyJoin(privyId, guarded(&PrivyController::onPrivyJoinTableComplete));
}

void PrivyController::doPrivyRoomInfo(int privyId) {
    engine::log("PrivyController >>> 获取私人房间信息");
    showWaiting();
    app->web->doPrivyRoomInfo(privyId, guarded(&PrivyController::onPrivyRoomInfoComplete));
}

void PrivyController::doSilentPrivyRoomInfo(int privyId) {
    engine::log("PrivyController >>> 静默拉取私人房间信息");
    // Shows no waiting sign, and so its completion handler does not hide one either.
    app->web->doPrivyRoomInfo(privyId, guarded(&PrivyController::onSilentPrivyRoomInfoComplete));
}

void PrivyController::onPrivyConfigComplete(const PrivyConfigResult& reply) {
    engine::log("PrivyController >>> 获取私人场配置完成[code=%d]", reply.code);
    if (!hideWaitingAndAccept(reply)) return;
    // Stored before the event goes out, so that whoever opens the dialog finds the new config in
    // the model.
    model<PrivyModel>().setPrivyConfig(reply.config);
    dispatchEvent(NTF_SHOW_PRIVY_DIALOG, PRIVY_DIALOG::Create);
}

void PrivyController::onPrivyRuleConfigComplete(const PrivyRuleConfigResult& reply) {
    engine::log("PrivyController >>> 获取私人场规则配置完成[code=%d]", reply.code);
    // This play config travels in the event only. The one in the model belongs to a room that was
    // looked up or entered, and is left alone.
    if (hideWaitingAndAccept(reply)) dispatchEvent(NTF_PRIVY_RULE_CONFIG, reply.playConfig);
}

void PrivyController::onPrivyCreateComplete(const PrivyCreateResult& reply) {
    engine::log("PrivyController >>> 创建私人房间完成[code=%d]", reply.code);
    enterRoom(reply, kTooPoorToCreate);
    // Runs after `enterRoom`, and for every code but 0. A reply of 1219 therefore raises
    // NTF_MONEY_LACK first and then closes the create dialog.
    if (reply.code != 0) dispatchEvent(NTF_HIDE_PRIVY_DIALOG, PRIVY_DIALOG::Create);
}

void PrivyController::onPrivyJoinTableComplete(const PrivyJoinResult& reply) {
    engine::log("PrivyController >>> 加入私人房间完成[code=%d]", reply.code);
    enterRoom(reply, kTooPoorToJoin);
}

void PrivyController::onPrivyRoomInfoComplete(const PrivyRoomInfoResult& reply) {
    engine::log("PrivyController >>>  获取私人房间信息完成[code=%d]", reply.code);
    hideWaiting();
    // While the horn model's flag is set, a positive code becomes a horn tip with the server's
    // reason and skips `acceptReply`. Codes of 0 and below take the ordinary branch even then.
    if (reply.code > 0 && model<HornModel>().getIsGetPrivyInfo()) {
        dispatchEvent(NTF_HORN_TIP, reply.reason);
    } else if (acceptReply(reply)) {
        storeLookUp(reply);
        dispatchEvent(NTF_SHOW_PRIVY_DIALOG, PRIVY_DIALOG::Join);
    }
}

void PrivyController::onSilentPrivyRoomInfoComplete(const PrivyRoomInfoResult& reply) {
    engine::log("PrivyController >>>  静默拉取私人房间信息完成[code=%d]", reply.code);
    // A failure ends here without a message, and the room stored earlier stays as it was.
    if (reply.code != 0) return;
    storeLookUp(reply);
    dispatchEvent(NTF_UPDATE_RULE_PANNEL);
}

void PrivyController::enterRoom(const PrivyEntryResult& reply, int tooPoorCode) {
    hideWaiting();
    // Tested before `acceptReply`, so that a lack of money raises its own event with the reply's
    // options instead of the common handling. The code differs by request: 1219 for creating, 1213
    // for joining.
    if (reply.code == tooPoorCode) {
        dispatchEvent(NTF_MONEY_LACK, reply.erroptions);
    } else if (acceptReply(reply)) {
        // The balance is optional in the reply; without it the shown money stays unchanged.
        if (reply.money) model<UserModel>().updateMyMoney(*reply.money);
        model<RemoteModel>().setMatchInfo(reply.matchInfo);
        // Unlike a look-up, an entry does not reset the model first, so the create config survives
        // it.
        storeRoom(reply.privyid, reply);
        onPrivyJoinGame();
    }
}

void PrivyController::onPrivyJoinGame() {
    // `enterRoom` has just hidden the sign for the web request. This one covers the wait for the
    // game channel and is taken down in `onCreatePrivyGame`.
    showWaiting();
    model<RemoteModel>().setOnlineState(OnlineState::None);
    model<OnlineModel>().createGameChannel();
    GameChannel::DoPrivyJoinGame();
}

void PrivyController::onCreatePrivyGame() {
    hideWaiting();
    changeScene(SCENE::PrivyGame);
    model<OnlineModel>().createGameChannel();
    model<RemoteModel>().setOnlineState(OnlineState::ChannelCreated);
    currentGameModel().setProcess(PROCESS::Join);
}
