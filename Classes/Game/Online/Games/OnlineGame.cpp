// The stay at the table: joining and leaving it, and what happens to beans and props meanwhile.

#include "Game/Online/Games/OnlineGame.h"

#include "Account/Model/RemoteModel.h"
#include "App/Model/UserModel.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Hall/Model/RoomModel.h"
#include "Match/Model/DuelMatchModel.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/TableEvents.h"
#include "UI/Overlays/Toast.h"
#include "UI/Overlays/Waiting.h"

namespace {

// Carries the player through a stay at an online table, from the answer to joining until the game
// is torn down. join() wires the player's events to the request methods; the server's answers then
// come in as bare numbers, which the enums below turn into cases. Refusals become a toast or a
// notice for the views, and those that end the stay go through disconnect(), which resets the
// table and asks for the game's destruction last. A kick of another user just empties that seat,
// while the player's own ends the stay. The bean and prop methods are static and work on the
// shared models, not on this object.
enum class JoinAnswer {
    LowVersion = 2,
    Frozen = 3,
    Failed = 4,
    RoomFull = 12,
    TooPoor = 13,
    TooRich = 14,
    NoMatchInfo = 200,
};
enum class ReadyAnswer { TooPoor = 5, TooRich = 6, Frozen = 8, ServerClosing = 9 };
enum class EscapeAnswer { Escaped = 0, HandIsOver = 1 };
enum class LeaveAnswer { Left = 0, MeansEscaping = 5, LoserIsChoosing = 6 };
enum class ReliveAnswer { Used = 0, RoomDissolved = 3 };

const char* outcomeOf(bool ok) {
    return ok ? "succ" : "fail";
}

void setOnlineState(OnlineState state) {
    model<RemoteModel>().setOnlineState(state);
}

}  // namespace

OnlineGame::OnlineGame(const char* name, GameModelBase& state)
    : m_name(name), m_state(state), m_gameModel(model<GameModel>()), m_table(model<TableModel>()) {}

QYROOM OnlineGame::room() {
    return model<RoomModel>().getCurrentRoomInfo();
}

// The first test keeps kNoSeat from counting as the player's, even if getMyRealSeat() returns that
// same value.
bool OnlineGame::isMine(int seat) const {
    return seat != kNoSeat && seat == m_table.getMyRealSeat();
}

int OnlineGame::screenSeatOf(int seat) const {
    return m_table.getTopoSeat(seat);
}

void OnlineGame::join() {
    engine::log("OnlineGame::join");
    // Old listeners go first, so that a second join() does not leave each event with two handlers
    // and send each request twice.
    removeAllEventListeners();
    addEventListener(EVT_LEAVE, [] { doLeave(); });
    addEventListener(EVT_READY, [] { doReady(); });
    addEventListener(EVT_ESCAPE, [] { doEscape(); });
    addEventListener(EVT_DEAL_END, [] { doDealEnd(); });
    addEventListener(EVT_OPTION_AUTO, [](bool on) { doAutoPlay(on); });
    // onOption() and onDiscard() are virtual, and a call through a member pointer still reaches
    // the override of a subclass.
    addEventListener(EVT_OPTION, &OnlineGame::onOption);
    addEventListener(EVT_TILE_PLAY, &OnlineGame::onDiscard);
    addEventListener(EVT_GRAB_TABLE_REDBAG, &OnlineGame::doGrabTableRedBag);
}

void OnlineGame::destroy() {
    engine::log("OnlineGame::destory");
    removeAllEventListeners();
    unTickAll();
}

void OnlineGame::reportError(const char* operation, MsgId request, int code) {
    dispatchEvent(NTF_GAME_ERROR, {operation, static_cast<int>(request), code});
}

// Success needs no more here than closing the waiting overlay. Each refusal, named or not, ends in
// disconnect() after its message.
void OnlineGame::joinPrivy(bool ok, int code) {
    hideWaiting();
    engine::log("OnlineGame::joinPrivy >>> %s, result=%d", outcomeOf(ok), code);
    if (ok) return;
    // An enum class without a stated base rests on int, so the braces accept whatever code
    // arrives. A number without a name, such as 7, goes to default and is reported together with
    // the request it answers.
    switch (JoinAnswer{code}) {
        case JoinAnswer::RoomFull: toastAt(300, "来晚了，房间已经爆满了。"); break;
        case JoinAnswer::LowVersion: dispatchEvent(NTF_GAME_LOW_VERSION); break;
        case JoinAnswer::Frozen: dispatchEvent(NTF_GAME_FROZEN_ID); break;
        case JoinAnswer::Failed: dispatchEvent(NTF_GAME_JOIN_FAILED); break;
        case JoinAnswer::TooPoor: dispatchEvent(NTF_MONEY_NOT_ENOUGH); break;
        case JoinAnswer::TooRich: dispatchEvent(NTF_MONEY_TOO_MUCH); break;
        case JoinAnswer::NoMatchInfo: dispatchEvent(NTF_GAME_NO_MATCHINFO); break;
        default: reportError("加入游戏", MsgId::REQPrivyJoinGame, code);
    }
    disconnect();
}

// The flag given to setAutoReady() matters later: wantsAnotherTable() reads it when the player is
// regrouped. NTF_READY_GAME goes out with the code on success and failure alike.
void OnlineGame::ready(bool ok, int code) {
    hideWaiting();
    engine::log("OnlineGame::ready >>> %s,reason=%d", outcomeOf(ok), code);
    model<OnlineModel>().setAutoReady(ok);
    dispatchEvent(NTF_READY_GAME, code);
    if (ok) {
        m_gameModel.setProcess(PROCESS::Ready);
        m_table.updateUser(m_table.getMyTableUserId(), SEAT_STATE::Ready);
        return setOnlineState(OnlineState::Ready);
    }
    setOnlineState(OnlineState::None);
    // The named refusals only send their notice; an unknown code also leads to disconnect().
    switch (ReadyAnswer{code}) {
        case ReadyAnswer::TooPoor: return dispatchEvent(NTF_MONEY_NOT_ENOUGH);
        case ReadyAnswer::TooRich: return dispatchEvent(NTF_MONEY_TOO_MUCH);
        case ReadyAnswer::Frozen: return dispatchEvent(NTF_GAME_FROZEN_ID);
        case ReadyAnswer::ServerClosing: return dispatchEvent(NTF_SERVER_CLOSE);
        default: reportError("游戏准备", MsgId::REQReady, code); return disconnect();
    }
}

// Only Escaped changes the online state. An unknown code is reported without disconnect(), unlike
// in ready() and leave().
void OnlineGame::escape(int code) {
    engine::log("OnlineGame::escape >>> %s, result=%d", outcomeOf(EscapeAnswer{code} == EscapeAnswer::Escaped), code);
    switch (EscapeAnswer{code}) {
        case EscapeAnswer::Escaped: setOnlineState(OnlineState::None); return dispatchEvent(NTF_LEAVE_GAME);
        case EscapeAnswer::HandIsOver: return toast("游戏已结束，请开始下一局吧！");
        default: return reportError("逃跑", MsgId::REQEscape, code);
    }
}

// MeansEscaping and LoserIsChoosing leave all models as they are, so the player is still at the
// table afterwards.
void OnlineGame::leave(int code) {
    hideWaiting();
    switch (LeaveAnswer{code}) {
        case LeaveAnswer::Left:
            setOnlineState(OnlineState::None);
            m_state.setProcess(PROCESS::None);
            model<DuelMatchModel>().setDuelMatchMyWin(false);
            // The player's own entry is deleted after this virtual call, so the table model still
            // holds it while the seats are cleared and NTF_LEAVE_GAME is handled.
            leaveTable();
            return m_table.deleteUser(m_table.getMyTableUserId());
        case LeaveAnswer::MeansEscaping: return dispatchEvent(NTF_SHOW_ESCAPE);
        case LeaveAnswer::LoserIsChoosing: return toast("等待手下败将选择期间不可离开房间哦");
        default: reportError("离开游戏", MsgId::REQLeaveGame, code); return disconnect();
    }
}

void OnlineGame::leaveTable() {
    clearOtherPlayers();
    dispatchEvent(NTF_LEAVE_GAME);
}

void OnlineGame::kick(UserId userId, KickReason reason) {
    engine::log("%s::kick >>> %llu for reason=%d", m_name, userId, static_cast<int>(reason));
    if (userId != m_table.getMyTableUserId()) return removePlayer(userId);
    hideWaiting();
    // The reason is handled before disconnect(), because the last event sent there destroys the
    // game.
    onKickedOut(reason);
    disconnect();
}

void OnlineGame::onKickedOut(KickReason reason) {
    switch (reason) {
        case KickReason::Regrouping1:
        case KickReason::Regrouping2:
        case KickReason::Regrouping3:
        // The arms of the conditional must agree in type, so void() serves as the arm that does
        // nothing.
        case KickReason::Regrouping10: return wantsAnotherTable() ? seekAnotherTable(reason) : void();
        case KickReason::Trusteeship: return dispatchEvent(NTF_KICK_TRUSTEESHIP);
        case KickReason::NotStarted: return dispatchEvent(NTF_KICK_START);
        case KickReason::NotReady: return dispatchEvent(NTF_KICK_NO_READY);
        case KickReason::ServerClosing: return dispatchEvent(NTF_SERVER_CLOSE);
    }
}

// initGame() switches the auto-ready flag off, so a regrouping during a hand does not start a new
// search unless the flag has been set again.
bool OnlineGame::wantsAnotherTable() {
    return model<OnlineModel>().getAutoReady() && model<OnlineModel>().getRoomType() == RoomType::Matched;
}

void OnlineGame::seekAnotherTable(KickReason) {
    dispatchEvent(EVT_MATCH_TABLE);
}

// A playing user stays in the table model, since a running hand still looks up seats by user id,
// as updateToken() does.
void OnlineGame::offline(UserId userId) {
    engine::log("OnlineGame::offline >>> userid=%llu", userId);
    if (m_table.getUserState(userId) == SEAT_STATE::Playing)
        return engine::log("OnlineGame::offline >>> userid=%llu is playing, do noting.", userId);
    engine::log("OnlineGame::offline >>> userid=%llu is not playing, clear.", userId);
    removePlayer(userId);
}

// The screen seat is found through the user id, so it has to be looked up before deleteUser()
// drops that user.
void OnlineGame::removePlayer(UserId userId) {
    clearSeat(m_table.getUserTopoSeat(userId));
    m_table.deleteUser(userId);
    model<UserModel>().removeUser(userId);
    dispatchEvent(NTF_SEAT_CHANGE);
}

void OnlineGame::disconnect() {
    engine::log("OnlineGame::disconnect");
    clearOtherPlayers();
    m_gameModel.setProcess(PROCESS::None);
    updateSeatState(m_table.getMyTableUserId(), SEAT_STATE::None);
    model<OnlineModel>().setGameJoined(false);
    dispatchEvent(NTF_TABLE_RESET);
    // This comes last, after the models and views are reset, because it ends the game that is
    // running this very method.
    dispatchEvent(EVT_DESTROY_GAME);
}

void OnlineGame::clearSeat(int screenSeat) {
    dispatchEvent(NTF_SEAT_CLEAR, screenSeat);
}

// The loop goes by the size of the room, not by who is seated, so empty seats are cleared too.
// kMaxSeats caps a larger player number.
void OnlineGame::clearOtherPlayers() {
    const int players = std::min(room().playernum, kMaxSeats);
    for (int seat = SEAT::Self + 1; seat < players; ++seat) clearSeat(seat);
}

// The notice carries both the real seat and the screen seat, so a listener need not convert one
// into the other.
void OnlineGame::updateSeatState(UserId userId, SEAT_STATE state) const {
    const int seat = m_table.getUserRealSeat(userId);
    dispatchEvent(NTF_SEAT_UPDATE, {seat, screenSeatOf(seat), userId, state});
}

void OnlineGame::updateAllSeatState() const {
    for (const UserId userId : m_table.getUsers()) updateSeatState(userId, m_table.getUserState(userId));
}

void OnlineGame::freeCharge(UserId userId, int money) {
    if (userId == model<UserModel>().getMyUserId()) dispatchEvent(NTF_FREE_CHARGE, money);
}

void OnlineGame::brokeCharge() {
    dispatchEvent(NTF_BROKE_CHARGE);
}

// The amount is the new total, not a difference. The whole record is read first so that its other
// fields survive the update.
void OnlineGame::moneyChange(UserId userId, Money currentMoney) {
    QYGAMEINFO info = model<UserModel>().getGameInfo(userId);
    info.money = currentMoney;
    model<UserModel>().updateGameInfo(info);
}

void OnlineGame::updateBottomCast(int amount) {
    model<RoomModel>().setCurBottomCast(amount);
    dispatchEvent(NTF_UPDATE_BOTTOM_CAST);
}

// Beans are taken straight from the change, while other props are left to the single silent
// request after the loop. That request goes out even if the list is empty.
void OnlineGame::dealPropChg(const std::vector<QYPROPCHGINFO>& changes) {
    for (const QYPROPCHGINFO& change : changes) {
        if (change.propId == PropId::Beans) model<UserModel>().updateMyMoney(change.current);
    }
    dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
}

void OnlineGame::dealUseReliveCard(int code) {
    switch (ReliveAnswer{code}) {
        case ReliveAnswer::Used:
            toast("生死局复活卡使用成功");
            return dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
        case ReliveAnswer::RoomDissolved: return toast("当前房间已解散，不能使用生死局复活卡");
        default: return toast("生死局复活卡使用失败");
    }
}

void OnlineGame::addTableRedBag(RedBagId id) {
    model<DuelMatchModel>().addRedBagId(id);
    dispatchEvent(NTF_ADD_REDBAG_ACTION, id);
}

// Here the money is an addition: a user with 500 who grabs 20 is stored with 520, while the notice
// carries just the 20.
void OnlineGame::grabTableRedBag(UserId userId, int money) {
    auto& users = model<UserModel>();
    users.updateInfoMoney(userId, users.getGameInfo(userId).money + money);
    dispatchEvent(NTF_GRAB_REDBAG_ACTION, money);
}

// Codes other than kMissed pass without a message.
void OnlineGame::grabTableRedBagResult(int code) {
    constexpr int kMissed = 1;
    if (code == kMissed) toast("红包与你擦肩而过，再接再厉哦");
}
