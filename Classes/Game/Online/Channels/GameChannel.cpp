// The answers about the seat, and the notices about beans and props.

#include "Game/Online/Channels/GameChannel.h"

#include "Account/Model/RemoteModel.h"
#include "App/Framework/App.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Online/Channels/Messages.h"
#include "Game/Online/Games/OnlineGame.h"
#include "Net/Socket/Services/GameService.h"
#include "Shared/Events/OnlineGameEvents.h"

// The game is created and joined before the channel becomes the delegate, because the handlers
// below use m_game without testing it.
void GameChannel::attach() {
    m_game = createOnlineGame();
    m_game->join();
    app->gameService->setDelegate(this);
}

void GameChannel::detach() {
    destroyOnlineGame();
    app->gameService->setDelegate(nullptr);
}

// Emptying m_game first makes a second call do nothing, and `ended` keeps the game alive until
// destroy returns.
void GameChannel::destroyOnlineGame() {
    if (const auto ended = std::exchange(m_game, nullptr)) ended->destroy();
}

// Goes back to the table and seat kept in the remote model's match info, with the session
// alongside the user id. The answer comes to OnRejoinGameAck.
void GameChannel::DoRejoinGame() {
    engine::log("GameChannel::DoRejoinGame >>>");
    const auto& remote = model<RemoteModel>();
    const PKMATCHINFO match = remote.getMatchInfo();
    app->gameService->SendRejoinGame(model<UserModel>().getMyUserId(), remote.getSession(), match.tableId,
                                     match.seatId);
}

// Unlike a rejoin, this names a room and a table but no seat, and sends no session.
void GameChannel::DoPrivyJoinGame() {
    engine::log("GameChannel::DoPrivyJoinGame >>>");
    model<OnlineModel>().setChangeTable(false);
    const PKMATCHINFO match = model<RemoteModel>().getMatchInfo();
    app->gameService->SendPrivyJoinGame(model<UserModel>().getMyUserId(), match.roomId, match.tableId);
}

// Having joined already counts as success, but the game still gets the raw result: 7 becomes
// joinPrivy(true, 7), while 3 becomes joinPrivy(false, 3).
void GameChannel::OnPrivyJoinGameAck(const ACKPrivyJoinGame& answer) {
    constexpr int kAlreadyJoined = 7;
    engine::log("GameChannel::OnPrivyJoinGameAck >>> resultid = %d", answer.result_id());
    m_game->joinPrivy(answer.result_id() == 0 || answer.result_id() == kAlreadyJoined, answer.result_id());
}

// Goes out as an event instead of a call on the game, whether the rejoin worked or not.
void GameChannel::OnRejoinGameAck(const ACKRejoinGame& answer) {
    engine::log("GameChannel::OnRejoinGameAck >>> resultid=%d", answer.result_id());
    dispatchEvent(NTF_REJOIN_GAME, answer.result_id());
}

// Only 0 is a success here; the raw result goes along for the failures.
void GameChannel::OnReadyAck(const ACKReady& answer) {
    engine::log("GameChannel::OnReadyAck >>> resultid = %d", answer.result_id());
    m_game->ready(answer.result_id() == 0, answer.result_id());
}

// The result is not judged here, and OnEscapeACK does the same: the game gets the number as it
// came.
void GameChannel::OnLeaveGameAck(const ACKLeaveGame& answer) {
    engine::log("GameChannel::OnLeaveGameAck >>> resultid = %d", answer.result_id());
    m_game->leave(answer.result_id());
}

void GameChannel::OnEscapeACK(const ACKEscape& answer) {
    engine::log("GameChannel::OnEscapeACK >>> resultid=%d", answer.result_id());
    m_game->escape(answer.result_id());
}

// The notice may concern any user, but only the player's own reaches the game.
void GameChannel::OnNTFTrusteeship(const NTFTrusteeship& notice) {
    engine::log("GameChannel::OnNTFTrusteeship >>> userid=%lld,code=%d", notice.user_id(), notice.code());
    if (isMe(notice.user_id())) m_game->trusteeship(TRUSTEESHIP{notice.code()});
}

// Here 1 means on and every other result off, unlike the answers above, where 0 is the success.
void GameChannel::OnNTFAutoPlay(const NTFAutoPlay& notice) {
    engine::log("GameChannel::OnNTFAutoPlay >>> userid=%lld,resultid=%d", notice.userid(), notice.resultid());
    if (isMe(notice.userid())) m_game->autoPlay(notice.resultid() == 1);
}

// The two counts serve the log only; the game gets the user and the amount of the change.
void GameChannel::OnNTFFreeCharge(const NTFFreeCharge& notice) {
    engine::log("GameChannel::OnNTFFreeCharge >>> user=%lld, money_chg=%d,%d/%d", notice.user_id(), notice.money_chg(),
                notice.count_th(), notice.count_all());
    m_game->freeCharge(notice.user_id(), notice.money_chg());
}

// Nothing happens until the count reaches the total: 2 of 3 is only logged, 3 of 3 calls
// brokeCharge.
void GameChannel::OnNTFFreeChargeInfo(const NTFFreeChargeInfo& notice) {
    engine::log("GameChannel::OnNTFFreeChargeInfo >>> userid=%lld, count_th=%d, count_all=%d", notice.userid(),
                notice.count_th(), notice.count_all());
    if (notice.count_th() >= notice.count_all()) m_game->brokeCharge();
}

// The game gets the resulting amount, not the difference; the change and its reason are only
// logged.
void GameChannel::OnNTFMoneyChange(const NTFMoneyChange& notice) {
    engine::log("GameChannel::OnNTFMoneyChange >>> user=%lld,money_chg=%d,chg_reason=%d,curr_money=%lld",
                notice.user_id(), notice.money_chg(), notice.chg_reason(), notice.curr_money());
    m_game->moneyChange(notice.user_id(), notice.curr_money());
}

void GameChannel::OnNTFPropChg(const NTFPropChg& notice) {
    engine::log("GameChannel::OnNTFPropChg >>> userid=%llu", notice.userid());
    std::vector<QYPROPCHGINFO> changes;
    for (const PropChgItem& item : notice.items()) {
        engine::log("propid=%d type=%d curnum=%llu changenum=%d", item.propid(), item.type(), item.propcurr(),
                    item.propchg());
        // The record is filled by position, with the change before the current number, so the
        // order here must match its fields. The cast is spelled out because braces refuse a
        // narrowing conversion.
        changes.push_back({item.propid(), item.propchg(), static_cast<std::uint64_t>(item.propcurr()), item.type()});
    }
    // Called once for the whole notice, even when it lists no items.
    m_game->dealPropChg(changes);
}

void GameChannel::OnACKUseReliveCard(const ACKUseReliveCard& answer) {
    engine::log("GameChannel::OnACKUseReliveCard >>> code=%d", answer.code());
    m_game->dealUseReliveCard(answer.code());
}

void GameChannel::OnNTFSendTableRedBag(const NTFSendTableRedBag& notice) {
    engine::log("GameChannel::OnNTFSendTableRedBag >>> id=%llu", notice.id());
    m_game->addTableRedBag(notice.id());
}

// Passes on just the code of the answer; who grabbed and how much comes through
// OnNTFGrabTableRedBag.
void GameChannel::OnACKGrabTableRedBag(const ACKGrabTableRedBag& answer) {
    engine::log("GameChannel::OnACKGrabTableRedBag >>> code=%d", answer.code());
    m_game->grabTableRedBagResult(answer.code());
}

void GameChannel::OnNTFGrabTableRedBag(const NTFGrabTableRedBag& notice) {
    engine::log("GameChannel::OnNTFGrabTableRedBag >>> userid=%llu money=%d", notice.userid(), notice.money());
    m_game->grabTableRedBag(notice.userid(), notice.money());
}
