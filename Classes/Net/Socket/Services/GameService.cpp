/*
 * Turns the player's actions at a table into requests, and hands the server's answers and notices
 * to the delegate. Most requests travel under an id of their own, while some rule-specific ones
 * are serialized into a SpecialRulePackage that shares one id. Beside this, the service keeps the
 * number of the last numbered frame, fed by the proxy's sequence listener and read back when a
 * rejoin tells the server where to resume. ConfigureMsgs has to run before any of it works, as the
 * base class sends nothing without a link.
 */
#include "Net/Socket/Services/GameService.h"

#include "App/Config/Constants.h"
#include "ChangSha/Net/Socket/Protocol/ChangShaProtocol.pb.h"
#include "Engine/Core/Log.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Protocol/rulesProtocol.pb.h"

namespace {

// Claims share one layout, whose result is always sent, and always as 0.
template <class Request>
Request claimOf(int tile) {
    Request request;
    // Leaving this out because zero looks like a default would leave the field unset and out of
    // the serialized bytes.
    request.set_resultid(0);
    request.set_cardid(tile);
    return request;
}

}  // namespace

// The type that a body is parsed as is deduced from the parameter of the delegate's method, so
// changing a signature there changes the parsing here. Each ACK is paired with its REQ through
// RouteAnswer, which also starts the counting for that request; a wrong pair would drop good
// answers as unrequested.
void GameService::ConfigureMsgs() {
    RouteAnswer(MsgId::ACKPrivyJoinGame, MsgId::REQPrivyJoinGame, &Delegate::OnPrivyJoinGameAck);
    RouteAnswer(MsgId::ACKRejoinGame, MsgId::REQRejoinGame, &Delegate::OnRejoinGameAck);
    RouteAnswer(MsgId::ACKReady, MsgId::REQReady, &Delegate::OnReadyAck);
    RouteAnswer(MsgId::ACKLeaveGame, MsgId::REQLeaveGame, &Delegate::OnLeaveGameAck);
    Route(MsgId::NTFGameInit, &Delegate::OnNTFGameInit);
    Route(MsgId::NTFDicePoint, &Delegate::OnNTFDicePoint);
    Route(MsgId::NTFDealCards, &Delegate::OnNTFDealCards);
    Route(MsgId::NTFDrawCard, &Delegate::OnNTFDrawCard);
    Route(MsgId::NTFToken, &Delegate::OnNTFToken);
    Route(MsgId::NTFPlayCards, &Delegate::OnNTFPlayCards);
    Route(MsgId::NTFPong, &Delegate::OnNTFPong);
    Route(MsgId::NTFKong, &Delegate::OnNTFKong);
    Route(MsgId::NTFPass, &Delegate::OnNTFPass);
    Route(MsgId::NTFChickData, &Delegate::OnNTFChickData);
    Route(MsgId::NTFShowReady, &Delegate::OnNTFShowReady);
    Route(MsgId::NTFShowHandCards, &Delegate::OnNTFShowHandCards);
    Route(MsgId::NTFWinData, &Delegate::OnNTFWinData);
    Route(MsgId::NTFRemainCount, &Delegate::OnNTFRemainCount);
    Route(MsgId::NTFContinueSchedule, &Delegate::OnNTFContinueSchedule);
    Route(MsgId::NTFResult, &Delegate::OnNTFResult);
    Route(MsgId::NTFTableEvent, &Delegate::OnNTFTableEvent);
    Route(MsgId::NTFBoardInfo, &Delegate::OnNTFBoardInfo);
    Route(MsgId::NTFSelectMissing, &Delegate::OnNTFSelectMissing);
    RouteAnswer(MsgId::ACKEscape, MsgId::REQEscape, &Delegate::OnEscapeACK);
    Route(MsgId::NTFTrusteeship, &Delegate::OnNTFTrusteeship);
    Route(MsgId::NTFAutoPlay, &Delegate::OnNTFAutoPlay);
    Route(MsgId::NTFFreeCharge, &Delegate::OnNTFFreeCharge);
    Route(MsgId::NTFFreeChargeInfo, &Delegate::OnNTFFreeChargeInfo);
    Route(MsgId::NTFMoneyChange, &Delegate::OnNTFMoneyChange);
    Route(MsgId::NTFChat, &Delegate::OnNTFChat);
    Route(MsgId::NTFGuessCardsList, &Delegate::OnNTFGuessCardsList);
    RouteAnswer(MsgId::ACKGuessCards, MsgId::REQGuessCards, &Delegate::OnACKGuessCards);
    Route(MsgId::NTFGuessCards, &Delegate::OnNTFGuessCards);
    RouteAnswer(MsgId::ACKUseProp, MsgId::REQUseProp, &Delegate::OnACKUseProp);
    Route(MsgId::NTFUseProp, &Delegate::OnNTFUseProp);
    Route(MsgId::NTFCharmChg, &Delegate::OnNTFCharmChange);
    // The names differ here: the report of a private room arrives at OnNTFContinueResult.
    Route(MsgId::NTFPrivyReport, &Delegate::OnNTFContinueResult);
    RouteAnswer(MsgId::ACKUseReliveCard, MsgId::REQUseReliveCard, &Delegate::OnACKUseReliveCard);
    Route(MsgId::NTFSendTableRedBag, &Delegate::OnNTFSendTableRedBag);
    RouteAnswer(MsgId::ACKGrabTableRedBag, MsgId::REQGrabTableRedBag, &Delegate::OnACKGrabTableRedBag);
    Route(MsgId::NTFGrabTableRedBag, &Delegate::OnNTFGrabTableRedBag);
    Route(MsgId::NTFCSChow, &Delegate::OnNTFCSChow);
    Route(MsgId::NTFPropChg, &Delegate::OnNTFPropChg);
    // The delegate gets the envelope with its content still serialized, and has to pick the inner
    // type by msgtype.
    Route(MsgId::NTFSpecialRulePackage, &Delegate::OnNTFSpecialRulePackage);
    // This number and the next one are also SpecialRuleType values. These routes hear only the
    // messages that come as frames of their own, not those inside a package.
    Route(MsgId::National2NTFResult, &Delegate::OnNational2NTFResult);
    Route(MsgId::N2MJNTFShowReady, &Delegate::OnN2MJNTFShowReady);

    // The listener can run on the receive thread, so onSeqUpdate must not touch what belongs to
    // the main thread. It holds this, so the service has to outlive the registration.
    RegisterSeqUpdate([this](std::uint32_t seq) { onSeqUpdate(seq); });
}

void GameService::SendPrivyJoinGame(UserId userId, int roomId, int tableId) {
    REQPrivyJoinGame request;
    request.set_userid(static_cast<std::int64_t>(userId));
    request.set_roomid(roomId);
    request.set_tableid(tableId);
    SendMsg(&request, MsgId::REQPrivyJoinGame);
}

void GameService::SendRejoinGame(UserId userId, const std::string& session, int tableId, int seatId) {
    REQRejoinGame request;
    request.set_user_id(static_cast<std::int64_t>(userId));
    request.set_session_key(session);
    request.set_client_version(0);
    request.set_table_id(tableId);
    request.set_seat_id(seatId);
    // Read when the request is built, not when a parked one goes out. If frames up to 57 came in
    // but only those up to 54 were handled before the rest were dropped, the proxy reports 54
    // again and the rejoin carries 54.
    request.set_seq_id(static_cast<std::int32_t>(GetLastReceivedMsgSeqId()));
    SendMsg(&request, MsgId::REQRejoinGame);
}

void GameService::SendReady() {
    // Each call that reaches the wire is owed one ACKReady, so two calls let two answers through.
    SendMsg(nullptr, MsgId::REQReady);
}

void GameService::SendLeaveGame() {
    SendMsg(nullptr, MsgId::REQLeaveGame);
}

void GameService::SendEscape() {
    SendMsg(nullptr, MsgId::REQEscape);
}

void GameService::SendTrusteeship(TRUSTEESHIP code) {
    REQTrusteeship request;
    request.set_code(static_cast<int>(code));
    SendMsg(&request, MsgId::REQTrusteeship);
}

void GameService::SendAutoPlay(bool on) {
    REQAutoPlay request;
    // The switch travels in the result field: 1 turns it on, 0 off.
    request.set_resultid(on ? 1 : 0);
    SendMsg(&request, MsgId::REQAutoPlay);
}

void GameService::SendDealEnd() {
    SendMsg(nullptr, MsgId::REQDealEnd);
}

void GameService::SendPlayCards(const std::vector<int>& tiles) {
    REQPlayCards request;
    // The tiles keep the caller's order. An empty list is still sent, as a request without tiles.
    for (const int tile : tiles) request.add_card_id(tile);
    SendMsg(&request, MsgId::REQPlayCards);
}

void GameService::SendPong(int tile) {
    const auto request = claimOf<REQPong>(tile);
    SendMsg(&request, MsgId::REQPong);
}

void GameService::SendKong(int tile) {
    const auto request = claimOf<REQKong>(tile);
    SendMsg(&request, MsgId::REQKong);
}

void GameService::SendWin(int tile) {
    const auto request = claimOf<REQWin>(tile);
    SendMsg(&request, MsgId::REQWin);
}

// Goes out as a frame of its own, unlike SendN2HandReady, which wraps a different message in a
// package.
void GameService::SendHandReady(int tile) {
    const auto request = claimOf<REQShowReady>(tile);
    SendMsg(&request, MsgId::REQShowReady);
}

void GameService::SendPass() {
    SendMsg(nullptr, MsgId::REQPass);
}

void GameService::SendSelectMissing(TILE_SUIT suit) {
    REQSelectMissing request;
    request.set_suit(static_cast<int>(suit));
    SendMsg(&request, MsgId::REQSelectMissing);
}

// REQCSChow and REQChow are the same number, 0x00010146, so the id does not tell this request from
// SendChow's. This one also names the claimed tile.
void GameService::SendCSChow(int minTile, int tile) {
    engine::log("GameService::SendChow >>>");
    REQCSChow request;
    request.set_mincardid(minTile);
    request.set_cardid(tile);
    SendMsg(&request, MsgId::REQCSChow);
}

void GameService::SendKongYao(int tile) {
    // Uses the common claim layout, but as the content of a package and not under an id of its
    // own.
    SendSpecialRuleMsg(claimOf<REQKongYao>(tile), SpecialRuleType::REQKongYao);
}

void GameService::SendHaiDi() {
    engine::log("GameService::SendHaiDi");
    // Nothing is set in the inner message; msgtype 5 alone says what is asked.
    SendSpecialRuleMsg(REQHaiDiDrawCard(), SpecialRuleType::REQHaiDiDrawCard);
}

void GameService::SendHandWin() {
    engine::log("GameService::SendHandWin");
    SendSpecialRuleMsg(REQHandWin(), SpecialRuleType::REQHandWin);
}

void GameService::SendChow(int minTile) {
    REQChow request;
    request.set_mincardid(minTile);
    SendMsg(&request, MsgId::REQChow);
}

void GameService::SendN2HandReady(int tile) {
    N2MJREQShowReady request;
    request.set_cardid(tile);
    // The type is 0x0001014F, which exists only as a package type and has no request id in MsgId.
    SendSpecialRuleMsg(request, SpecialRuleType::N2MJREQShowReady);
}

void GameService::SendChat(UserId toUser, int chatMsgId, const std::string& text) {
    REQChat request;
    request.set_to_user_id(static_cast<std::int64_t>(toUser));
    request.set_chat_msg_id(chatMsgId);
    request.set_chat_msg(text);
    SendMsg(&request, MsgId::REQChat);
}

void GameService::SendInterExp(UserId toUser, int propId, int count) {
    REQUseProp request;
    request.set_to_user_id(static_cast<std::int64_t>(toUser));
    request.set_prop_id(propId);
    request.set_prop_cnt(count);
    SendMsg(&request, MsgId::REQUseProp);
}

void GameService::SendGuessCards(int type, int num, int totalGames) {
    REQGuessCards request;
    request.set_type(type);
    request.set_num(num);
    request.set_totalgames(totalGames);
    SendMsg(&request, MsgId::REQGuessCards);
}

void GameService::SendUseReliveCard(int num) {
    REQUseReliveCard request;
    request.set_num(num);
    SendMsg(&request, MsgId::REQUseReliveCard);
}

void GameService::SendGrabTableRedBag(std::uint64_t id) {
    REQGrabTableRedBag request;
    // The field is signed but the bits are kept, so an id of 2^63 or more travels as a negative
    // number.
    request.set_id(static_cast<std::int64_t>(id));
    SendMsg(&request, MsgId::REQGrabTableRedBag);
}

// Serializes twice: the inner message into msgcontent, then the package as the body of the frame.
// SendHandWin, for example, gives msgtype 2 under the outer id 0x0001014A. The inner message is
// needed only during the call, which is why callers can pass a temporary.
void GameService::SendSpecialRuleMsg(const google::protobuf::Message& inner, SpecialRuleType type, std::uint32_t seq) {
    SpecialRulePackage package;
    package.set_gameid(TARVO_GAME_ID);
    package.set_msgtype(static_cast<std::int32_t>(type));
    package.set_msgcontent(inner.SerializeAsString());
    SendMsg(&package, MsgId::REQSpecialRulePackage, seq);
}

void GameService::onSeqUpdate(std::uint32_t seq) {
    // A frame without a number must not wipe the count: after 41 and then 0, it stays 41. A lower
    // number is taken as it comes, since the proxy steps back this way when it drops unhandled
    // frames; keeping the maximum would make a rejoin skip them.
    if (seq != 0) m_lastSeq = seq;
}

// Replaces the base version, which reads the proxy's own count; an unnumbered frame sets that one
// to 0.
std::uint32_t GameService::GetLastReceivedMsgSeqId() const {
    // Read once, so that the number logged is the number returned even if a frame arrives in
    // between.
    const std::uint32_t seq = m_lastSeq;
    engine::log("GameService::GetLastReceivedMsgSeqId >>> seq=%u", seq);
    return seq;
}
