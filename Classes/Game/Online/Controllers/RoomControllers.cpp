/*
 * Leads the player from a chosen room to a request for a seat. RoomController asks the web server
 * for entry, stores the money and room id of the reply and announces NTF_ENTER_START.
 * TableController answers that by setting the session's room and play type and opening the game
 * scene, and it sends the table request to the game server when a later event calls for it.
 * RoomInfoController fills the list of rooms apart from this path.
 */
#include "Game/Online/Controllers/RoomControllers.h"

#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "Game/Model/OnlineModel.h"
#include "Hall/Model/RoomModel.h"
#include "Match/Model/DuelMatchModel.h"
#include "Net/Socket/Services/MatchService.h"
#include "Net/Web/Results/RoomResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "UI/Flow/Replies.h"

namespace {

constexpr int kTooPoorToEnter = 1102;

void onRoomInfoComplete(const RoomInfoResult& reply) {
    engine::log("RoomInfoController >>> 获取房间信息完成[code=%d]", reply.code);
    // A failed reply leaves the list as it was.
    if (reply.code == 0) model<RoomModel>().setListRoomInfo(reply.rooms);
}

void onEnterStart() {
    engine::log("TableController::onEnterStart() >>>");
    // Both types are set before the scene changes, so the game scene opens on the rules of the
    // room just entered.
    model<OnlineModel>().setRoomType(RoomType::Matched);
    model<OnlineModel>().setPlayType(model<RoomModel>().getCurrentRoomInfo().playtype);
    changeScene(SCENE::Game);
}

void onSendMatch() {
    engine::log("TableController::onSendMatch() >>>");
    showWaiting();
    app->matchService->SendMatchTable(model<RoomModel>().getCurrentRoomId());
}

// A duel takes its room from the duel configuration and not from the room last entered. It can
// come without NTF_ENTER_START, so the room type is set here as well.
void onSendDuelMatch() {
    model<OnlineModel>().setRoomType(RoomType::Matched);
    showWaiting();
    app->matchService->SendMatchTable(model<OnlineModel>().getPlayType(),
                                      model<DuelMatchModel>().getDuelMatchConfig().room.roomid);
}

}  // namespace

RoomInfoController::RoomInfoController() : Controller(NAME) {
    on(EVT_GET_ROOM_INFO, [this] {
        engine::log("RoomInfoController >>> 获取房间信息");
        app->web->doGetRoomInfo(guarded(onRoomInfoComplete));
    });
}

RoomController::RoomController() : Controller(NAME) {
    on(EVT_QUICK_ENTER, &RoomController::doQuickEnterRoom);
    on(EVT_COMMON_ENTER, &RoomController::doCommonEnterRoom);
}

void RoomController::doQuickEnterRoom(std::optional<PLAY_TYPE> playType) {
    // Without a play type the request carries kNoPlayType, which leaves the choice of room open.
    const int number = static_cast<int>(playType.value_or(OnlineModel::kNoPlayType));
    if (playType) {
        engine::log("RoomController::doQuickEnterRoom >>> playtype=%d", number);
    } else {
        engine::log("RoomController >>> 快速进入房间，未指定房间类型");
    }
    // Both ways to enter share this flag. A second request during the first is dropped here,
    // before it can show the waiting again.
    if (std::exchange(m_isBusy, true)) return;
    showWaiting();
    app->web->doQuickEnterRoom(number, guarded(&RoomController::onEnterComplete));
}

void RoomController::doCommonEnterRoom(int roomId) {
    engine::log("RoomController >>> 正常进入房间[roomid=%d]", roomId);
    showWaiting();
    if (!std::exchange(m_isBusy, true)) app->web->doCommonEnterRoom(roomId, guarded(&RoomController::onEnterComplete));
}

void RoomController::onEnterComplete(const EnterRoomResult& reply) {
    hideWaiting();
    engine::log("RoomController >>> 进入房间完成[code=%d]", reply.code);
    // Freed before the early returns below, for a refusal would otherwise block every later entry.
    m_isBusy = false;
    // Too little money is taken out before the general check of the reply, because it has a notice
    // of its own that carries the options from the server.
    if (reply.code == kTooPoorToEnter) return dispatchEvent(NTF_MONEY_LACK, reply.erroptions);
    if (!acceptReply(reply)) return;
    model<UserModel>().updateMyMoney(reply.money);
    // The room id must be stored before NTF_ENTER_START, since onEnterStart reads the current
    // room, and onSendMatch later sends this id.
    model<RoomModel>().setCurrentRoomId(reply.roomid);
    dispatchEvent(NTF_ENTER_START);
}

TableController::TableController() : Controller(NAME) {
    on(EVT_MATCH_TABLE, [] { onSendMatch(); });
    on(NTF_ENTER_START, [] { onEnterStart(); });
    on(EVT_DUELMATCH_MATCH_TABLE, [] { onSendDuelMatch(); });
}
