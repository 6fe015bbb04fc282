/*
 * Registers three socket handlers that look up the sender's table or account and pass the request
 * to a helper. Chat is only echoed; a thrown prop is paid for, announced and turned into a change
 * of charm; a horn is paid for and broadcast through the server instead of the table. Payment goes
 * through Player::take(), and when that fails the sender gets kNoneLeft and no notice goes out.
 */
#include "Tools/Sandbox/Dealer/TableTalk.h"

#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Tools/Sandbox/Dealer/Dealer.h"
#include "Tools/Sandbox/Dealer/Table.h"

namespace sandbox {

namespace {

constexpr int kNoneLeft = 1;
constexpr int kCharmPerProp = 5;

void echoChat(Table& table, UserId sender, const REQChat& request) {
    NTFChat chat;
    chat.set_send_user_id(sender);
    chat.set_chat_msg_id(request.chat_msg_id());
    chat.set_chat_msg(request.chat_msg());
    table.sendToAll(MsgId::NTFChat, chat);
}

// Roses and kisses raise the target's charm by 5 apiece and every other prop lowers it by 5: three
// roses give +15, three bricks -15.
void changeCharm(Table& table, Player& target, const REQUseProp& request) {
    const bool isKind = request.prop_id() == prop::kRose || request.prop_id() == prop::kKiss;
    NTFCharmChg change;
    change.set_user_id(target.id);
    change.set_charm_chg(request.prop_cnt() * (isKind ? kCharmPerProp : -kCharmPerProp));
    target.charm += change.charm_chg();
    change.set_curr_charm(target.charm);
    table.sendToAll(MsgId::NTFCharmChg, change);
}

void throwProp(Session& session, Table& table, Player& thrower, const REQUseProp& request) {
    // take() would accept a count of zero, so that is refused first. On refusal the stock is
    // untouched and left_cnt reports it as it stands.
    const bool isThrown = request.prop_cnt() > 0 && thrower.take(request.prop_id(), request.prop_cnt());
    ACKUseProp answer;
    answer.set_result_id(isThrown ? 0 : kNoneLeft);
    if (!isThrown) answer.set_err_info("道具数量不足");
    answer.set_prop_id(request.prop_id());
    answer.set_left_cnt(static_cast<int>(thrower.count(request.prop_id())));
    if (!isThrown) return session.send(MsgId::ACKUseProp, answer);

    NTFUseProp thrown;
    thrown.set_send_user_id(thrower.id);
    thrown.set_to_user_id(request.to_user_id());
    thrown.set_prop_id(request.prop_id());
    thrown.set_prop_cnt(request.prop_cnt());
    table.sendToAll(MsgId::NTFUseProp, thrown);
    // The answer comes after the notice, so that its count is the last word on the thrower's stock.
    session.send(MsgId::ACKUseProp, answer);
    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        if (table.userAt(seat) == request.to_user_id()) changeCharm(table, table.playerAt(seat), request);
    }
}

void useHorn(GameServer& server, Session& session, Player& sender, const REQUseHorn& request) {
    const bool isSent = sender.take(prop::kHorn, 1);
    ACKUseHorn answer;
    answer.set_result_id(isSent ? 0 : kNoneLeft);
    session.send(MsgId::ACKUseHorn, answer);
    if (!isSent) return;

    PlayerHorn line;
    line.set_user_id(sender.id);
    line.set_from_user_nick(sender.nick);
    line.set_content(request.horn_content());
    line.set_player_horn_type(request.player_horn_type());
    line.set_player_horn_content(request.player_horn_content());
    NTFUseHorn broadcast;
    broadcast.set_horn_type(request.horn_type());
    // The line travels as a serialized PlayerHorn inside the notice, so a receiver has to parse
    // twice.
    broadcast.set_horn_content(line.SerializeAsString());
    server.broadcast(MsgId::NTFUseHorn, broadcast);
}

}  // namespace

// The handlers keep references to the server, world and dealer, which must outlive them.
void serveTableTalk(GameServer& server, World& world, Dealer& dealer) {
    server.on<REQChat>(MsgId::REQChat, [&dealer](Session& session, const REQChat& request) {
        if (Table* table = dealer.tableOf(session.userId())) echoChat(*table, session.userId(), request);
    });
    server.on<REQUseProp>(MsgId::REQUseProp, [&](Session& session, const REQUseProp& request) {
        // A sender without a table gets no answer. The LockedWorld temporary lives until the full
        // expression ends, thus through the whole of throwProp().
        if (Table* table = dealer.tableOf(session.userId()))
            throwProp(session, *table, LockedWorld(world)->player(session.userId()), request);
    });
    server.on<REQUseHorn>(MsgId::REQUseHorn, [&](Session& session, const REQUseHorn& request) {
        useHorn(server, session, LockedWorld(world)->player(session.userId()), request);
    });
}

}  // namespace sandbox
