/*
 * Handles the events of the loudspeaker: sending a message, looking up its sender and joining the
 * game it links to. A message to be sent passes a chain of checks, is cached in HornModel and goes
 * to the horn service; the answer is handled elsewhere and takes the message from that cache. The
 * join handlers clear the duel flag, refuse while the player is at a table, and otherwise pass the
 * request on as an event. New messages are appended to both dialogs, whether open or not, so that
 * their records stay alike.
 */
#include "Social/Horn/HornController.h"

#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "Game/Model/OnlineModel.h"
#include "Net/Socket/Services/HornService.h"
#include "Net/Web/Results/AccountResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/PrivyEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/PropModel.h"
#include "Social/Horn/HornDialog.h"
#include "Social/Model/HornModel.h"
#include "UI/Flow/Replies.h"

namespace {

constexpr auto kLeaveRoomFirst = "请离开房间后再加入吧";

bool isAtTable() {
    // The competition's game scene counts as a table by itself, whatever OnlineModel says.
    return currentScene() == SCENE::CompetitionGame || model<OnlineModel>().isGameJoined();
}

}  // namespace

HornController::HornController() : Controller(NAME) {
    on(EVT_SEND_PLAYER_HORN, &HornController::doSendPlayerHorn);
    on(EVT_HORN_USER_INFO, &HornController::doGetPlayerInfo);
    on(EVT_HORN_JOIN_PRIVY, &HornController::hornJoinPrivy);
    on(NTF_HORN_JOIN_ATTACHED, &HornController::hornJoinAttachedGame);
    on(NTF_HORN_JOIN_COMPETITION, &HornController::hornJoinCompetition);
    on(NTF_NEW_HORN, &HornController::onNewHorn);
    on(NTF_HORN_TIP, [](const std::string& text) { showHornTip(text); });
}

void HornController::doSendPlayerHorn(const PlayerHornRequest& request) {
    auto& horns = model<HornModel>();
    const PLAYER_HORN_TYPE kind = request.playerhorntype;
    // The stock is checked before the text, so a player with no loudspeaker is offered one even
    // when the box is empty.
    if (model<PropModel>().getPropNum(PropId::Horn) <= 0) return dispatchEvent(NTF_BUY_PROP, int{PropId::Horn});
    if (request.horncontent.empty()) return showHornTip("发送内容不能为空");
    if (!horns.isBroadable()) return tellHornSender(kind, "发送失败，请稍候再试！", kToastSeconds);
    if (!horns.isHornEnabled())
        return tellHornSender(kind, engine::format("喇叭使用过于频繁，%d秒后再发吧！", SendCooldown::kSeconds));

    const auto& users = model<UserModel>();
    // The copy must be cached before the message is sent, because the handler of the answer pops
    // it to announce the message and to learn its kind.
    horns.cacheMyHorn({request.horntype,
                       {{users.getMyUserId(), users.getMyUserInfo().nickName}},
                       request.horncontent,
                       kind,
                       request.playerhorninfo});
    app->hornService->sendHorn(static_cast<int>(request.horntype), request.horncontent, static_cast<int>(kind),
                               request.playerhorninfo);
    // Only a typed message empties the boxes; an invitation leaves a half-written text alone. This
    // happens on sending, before the server has answered.
    if (kind != PLAYER_HORN_TYPE::Plain) return;
    for (HornDialog* dialog : hornDialogs()) dialog->clearEditBox();
}

void HornController::doGetPlayerInfo(UserId userId) {
    engine::log("HornController::doGetPlayerInfo");
    showWaiting();
    app->web->doGetPlayerInfo(userId, guarded(&HornController::onGetPlayerInfoComplete));
}

void HornController::onGetPlayerInfoComplete(const GetPlayerInfoResult& reply) {
    engine::log("HornController >>> 喇叭获取玩家信息[code=%d]", reply.code);
    // A positive code is dealt with here, by showing its reason as a tip. Any other code goes to
    // acceptReply, and the card is shown only if that returns true.
    if (reply.code > 0) {
        hideWaiting();
        if (!reply.reason.empty()) showHornTip(reply.reason);
    } else if (acceptReply(reply)) {
        dispatchEvent(NTF_SHOW_USER_INFO,
                      UserModel::toDisPlayInfo(reply.userInfo.userId, reply.userInfo, reply.gameInfo));
    }
}

void HornController::hornJoinPrivy(int roomNumber) {
    // The flag is cleared ahead of the table check, so a refused join resets it too.
    model<OnlineModel>().setDuelMatch(false);
    if (isAtTable()) return showHornTip(kLeaveRoomFirst);
    // Set before the dispatch, so that a handler of the room request finds it already in place.
    model<HornModel>().setIsGetPrivyInfo(true);
    dispatchEvent(EVT_PRIVY_ROOM_INFO, roomNumber);
}

void HornController::hornJoinAttachedGame() {
    model<OnlineModel>().setDuelMatch(false);
    if (isAtTable()) return showHornTip(kLeaveRoomFirst);
    // In the attached games' own scene there is nowhere to go, so closing the dialog is enough.
    if (currentScene() == SCENE::Attached) return dispatchEvent(NTF_HIDE_HORN_DIALOG);
    dispatchEvent(NTF_MENU_CLICK, MENU::AttachedGames);
}

void HornController::hornJoinCompetition() {
    model<OnlineModel>().setDuelMatch(false);
    if (isAtTable()) return HornInGameDialog::getInstance()->showTipText("请离开游戏再报名吧！", 1);
    // The dialog closes in either case; the configuration is requested only when the player is not
    // yet in the competition scene.
    dispatchEvent(NTF_HIDE_HORN_DIALOG);
    if (currentScene() != SCENE::Competition) dispatchEvent(EVT_GET_COMPETITION_CFG, RequestMode::Visible);
}

void HornController::onNewHorn(const QYHORNINFO& message) {
    for (HornDialog* dialog : hornDialogs()) dialog->appendHorn(message);
}
