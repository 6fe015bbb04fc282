/*
 * Turns the requests of connected players into calls on their tables, one table for each player at
 * most. The constructor registers the handlers: seating requests open, look up or close a table,
 * while move requests are read into a Move and passed to the hand in play. The map of tables is
 * the state they share. Closing a table destroys it, so the handlers look it up anew for each
 * request and close it last.
 */
#include "Tools/Sandbox/Dealer/Dealer.h"

#include "ChangSha/Net/Socket/Protocol/ChangShaProtocol.pb.h"
#include "Tools/Sandbox/Dealer/Notices.h"

namespace sandbox {
namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kTooPoorToMatch = 3;
constexpr int kNoSuchRoom = 6;
constexpr int kStillPlaying = 8;
// The same number as kLeavingMeansEscaping, but the two go out in different answers, ACKReady and
// ACKLeaveGame.
constexpr int kTooPoorToGoOn = 5;
constexpr int kLeavingMeansEscaping = 5;
// What the escape dialog warns of, in base points of the room.
constexpr int kEscapePenalty = 30;

// Fits answers whose code is set by set_result_id; ACKMatchTable spells it set_resultid, so
// match() fills that one itself.
template <class Answer>
void reply(Session& session, MsgId id, int result) {
    Answer answer;
    answer.set_result_id(result);
    session.send(id, answer);
}

template <class Request>
std::function<Move(const Request&)> claimOf(Token kind) {
    return [kind](const Request& request) { return Move{kind, request.cardid()}; };
}

// The envelope's type chooses the move, and only a kong with dice has a content to unpack. Unknown
// types become a Draw, which Hand::answer() still checks against what was offered.
Move specialMoveOf(const SpecialRulePackage& envelope) {
    REQKongYao kongYao;
    switch (SpecialRuleType{envelope.msgtype()}) {
        case SpecialRuleType::REQHandWin: return {Token::HandWin};
        case SpecialRuleType::REQHaiDiDrawCard: return {Token::HaiDi};
        case SpecialRuleType::REQKongYao:
            kongYao.ParsePartialFromString(envelope.msgcontent());
            return {Token::KongYao, kongYao.cardid()};
        default: return {Token::Draw};
    }
}

// The duel's room is not in the hall's list. It plays as the first room does, marked as a duel.
Json roomsToMatchIn() {
    Json rooms = replyFile("rooms")["roominfo"];
    const Json duel = replyFile("duel")["roominfo"].items().front();
    // Copies the first room and overrides these fields, so whatever else a table reads from its
    // room is there for the duel too.
    const Json duelRoom = rooms.items().front().with({{"roomid", duel["roomid"]},
                                                      {"roomname", duel["roomname"]},
                                                      {"money_min", duel["moneymin"]},
                                                      {"money_max", -1},
                                                      {"duelmatch", 1}});
    rooms.push(duelRoom);
    return rooms;
}

}  // namespace

// The handlers capture this, so the dealer must live for as long as the server may call them.
Dealer::Dealer(GameServer& server, World& world) : m_server(server), m_world(world) {
    listenToSeats();
    listenToMoves();
}

Table* Dealer::tableOf(UserId player) const {
    const auto found = m_tables.find(player);
    return found == m_tables.end() ? nullptr : found->second.get();
}

Table& Dealer::seat(UserId player, Table::Setup setup) {
    // The earlier table is destroyed before the new one is built, not after it as the assignment
    // alone would do.
    closeTable(player);
    // An id of 0 means that none was given; the counter is raised first, so the ids handed out
    // start at 1.
    if (setup.id == 0) setup.id = ++m_lastTableId;
    if (adjustSetup) adjustSetup(setup);
    Table& table = *(m_tables[player] = std::make_unique<Table>(m_server, m_world, player, std::move(setup)));
    // The table is already in the map here but not yet opened: match() calls open() only after
    // seat() returns.
    if (onSeated) onSeated(table);
    return table;
}

void Dealer::listenToSeats() {
    m_server.on<REQMatchTable>(MsgId::REQMatchTable,
                               [this](Session& s, const auto& request) { match(s, request.roomid()); });
    m_server.on<REQLeaveGame>(MsgId::REQLeaveGame, [this](Session& session, const auto&) { leave(session); });
    m_server.on<REQEscape>(MsgId::REQEscape, [this](Session& session, const auto&) { escape(session); });
    m_server.on<REQReady>(MsgId::REQReady, [this](Session& session, const auto&) {
        Table* table = tableOf(session.userId());
        // The balance is compared with the room's minimum at each ready request, so a player who
        // has lost too much since he sat down is refused with 5. Without a table the money is not
        // looked up, and the answer is 1.
        const bool isTooPoor = table && m_world.player(session.userId()).money < table->room()["money_min"].number();
        reply<ACKReady>(session, MsgId::ACKReady, !table ? kFailed : isTooPoor ? kTooPoorToGoOn : kOk);
        if (table && !isTooPoor) table->onReady();
    });
    m_server.on<REQRejoinGame>(MsgId::REQRejoinGame, [this](Session& session, const REQRejoinGame& request) {
        Table* table = tableOf(session.userId());
        reply<ACKRejoinGame>(session, MsgId::ACKRejoinGame, table ? kOk : kFailed);
        // The acknowledgement goes out before the table is told to resume.
        if (table) table->rejoin(request.seq_id());
    });
    m_server.onLogout([this](UserId player) {
        if (Table* table = tableOf(player)) table->onPlayerGone();
    });
}

// Registers a handler for one kind of move request. It drops requests from players without a table
// or between hands; the rest go through read to the hand, which ignores what it did not offer. The
// reader is captured by value, because it is used long after this call has returned.
template <class Request>
void Dealer::onMove(MsgId id, std::function<Move(const Request&)> read) {
    m_server.on<Request>(id, [this, read](Session& session, const Request& request) {
        const Table* table = tableOf(session.userId());
        if (table && table->isPlaying()) table->hand()->answer(table->playerSeat(), read(request));
    });
}

void Dealer::listenToMoves() {
    onMove<REQPong>(MsgId::REQPong, claimOf<REQPong>(Token::Pong));
    onMove<REQKong>(MsgId::REQKong, claimOf<REQKong>(Token::Kong));
    onMove<REQWin>(MsgId::REQWin, claimOf<REQWin>(Token::Win));
    onMove<REQPass>(MsgId::REQPass, [](const auto&) { return Move{Token::Pass}; });
    onMove<REQCSChow>(MsgId::REQCSChow, [](const auto& chow) {
        return Move{Token::Chow, chow.cardid(), chow.mincardid()};
    });
    onMove<REQPlayCards>(MsgId::REQPlayCards, [](const auto& play) {
        // Only the first card counts, and an empty list becomes kNoTile instead of an index out of
        // range.
        return Move{Token::Discard, play.card_id().empty() ? kNoTile : play.card_id(0)};
    });
    onMove<SpecialRulePackage>(MsgId::REQSpecialRulePackage, specialMoveOf);

    m_server.on<REQDealEnd>(MsgId::REQDealEnd, [this](Session& session, const auto&) {
        if (const Table* table = tableOf(session.userId()); table && table->isPlaying()) table->hand()->onDealShown();
    });
    m_server.on<REQTrusteeship>(MsgId::REQTrusteeship, [this](Session& session, const auto& request) {
        // Code 0 switches trusteeship on, and other codes switch it off.
        if (Table* table = tableOf(session.userId())) table->setTrusteeship(table->playerSeat(), request.code() == 0);
    });
    m_server.on<REQGuessCards>(MsgId::REQGuessCards, [this](Session& session, const auto& request) {
        Table* table = tableOf(session.userId());
        reply<ACKGuessCards>(session, MsgId::ACKGuessCards, table ? table->guesses().place(request) : kFailed);
    });
    m_server.on<REQAutoPlay>(MsgId::REQAutoPlay, [this](Session& session, const auto& request) {
        if (Table* table = tableOf(session.userId())) table->setAutoPlay(request.resultid() == 1);
    });
}

void Dealer::match(Session& session, int roomId) {
    const UserId player = session.userId();
    const Json rooms = roomsToMatchIn();
    const Json* room = rooms.find("roomid", roomId);

    ACKMatchTable answer;
    answer.set_resultid(kOk);
    // The order matters: the room's minimum can be read only once the room has been found, and a
    // player still in a game gets 8 even if he is also too poor.
    if (!room) {
        answer.set_resultid(kNoSuchRoom);
    } else if (m_world.player(player).playing) {
        answer.set_resultid(kStillPlaying);
    } else if (m_world.player(player).money < (*room)["money_min"].number()) {
        answer.set_resultid(kTooPoorToMatch);
    }
    session.send(MsgId::ACKMatchTable, answer);
    // A refusal ends here, so an earlier table of the player stays as it was. On success the
    // acknowledgement has gone out before the table opens.
    if (answer.resultid() != kOk) return;

    const int lastSeat = kChangShaSeats - 1;
    // Seat and first banker are drawn separately, so the player may turn out to be the banker.
    seat(player, {.room = *room, .playerSeat = m_world.random(0, lastSeat), .firstBanker = m_world.random(0, lastSeat)})
        .open();
}

void Dealer::leave(Session& session) {
    const Table* table = tableOf(session.userId());
    const bool isPlaying = table && table->isPlaying();
    reply<ACKLeaveGame>(session, MsgId::ACKLeaveGame, isPlaying ? kLeavingMeansEscaping : kOk);
    // During a hand the table stays, and the client has to send REQEscape to get away. Without a
    // table the answer is still kOk and the erase does nothing.
    if (!isPlaying) closeTable(session.userId());
}

// The penalty goes out while the table still stands, so that the client counts it before it leaves.
void Dealer::escape(Session& session) {
    Table* table = tableOf(session.userId());
    const bool isPlaying = table && table->isPlaying();
    if (isPlaying) {
        LockedWorld locked(m_world);
        Player& player = table->playerAt(table->playerSeat());
        // An escape is counted even at a table that moves no beans.
        ++player.escapes;
        if (table->movesBeans()) {
            // The penalty never exceeds what the player has: at a base point of 10 it is 300, but
            // someone with 120 pays 120 and ends at 0.
            const std::int64_t penalty = std::min<std::int64_t>(player.money, kEscapePenalty * table->basePoint());
            player.money -= penalty;
            NTFMoneyChange change;
            change.set_user_id(player.id);
            change.set_money_chg(static_cast<int>(-penalty));
            change.set_curr_money(player.money);
            session.send(MsgId::NTFMoneyChange, change);
        }
    }
    reply<ACKEscape>(session, MsgId::ACKEscape, isPlaying ? kOk : kFailed);
    // This has to come last, since it destroys the table that the pointers above refer to.
    if (isPlaying) closeTable(session.userId());
}

}  // namespace sandbox
