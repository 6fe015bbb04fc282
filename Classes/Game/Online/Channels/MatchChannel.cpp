/*
 * Receives the match service's answers and table notices and turns an accepted notice into a seat.
 * The notice must name a kind of room, fit the player's tournament and have a supported play type;
 * then the models are filled, and an event for the kind of room starts the game. A tournament's
 * table that comes too early is held, and takeHeldTournamentTable sends it through the same checks
 * again. The service reaches the channel only between attach and detach.
 */
#include "Game/Online/Channels/MatchChannel.h"

#include "Account/Model/RemoteModel.h"
#include "App/Framework/App.h"
#include "App/Model/UserModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Hall/Model/RoomModel.h"
#include "Match/Model/CompetitionModel.h"
#include "Match/Model/PrivyModel.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Services/MatchService.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Social/Model/ChatModel.h"
#include "UI/Overlays/Waiting.h"

namespace {

QYROOM parseRoomInfo(const RoomInfo& info) {
    // The last two fields come as numbers, and any value but 0 turns them on.
    return {.roomid = info.roomid(),
            .roomtype = RoomType{info.roomtype()},
            .playtype = PLAY_TYPE{info.playtype()},
            .matchtype = info.matchtype(),
            .costtype = info.costtype(),
            .roomname = info.roomname(),
            .cost = info.cost(),
            .base_point = info.base_point(),
            .money_min = info.money_min(),
            .money_max = info.money_max(),
            .score_min = info.score_min(),
            .deal_time = info.deal_time(),
            .play_time = info.play_time(),
            .selecttime = info.selecttime(),
            .selectmissingtime = info.selectmissingtime(),
            .totalgames = info.totalgames(),
            .playernum = info.playernum(),
            .floatpoint = info.floatpoint() != 0,
            .duelmatch = info.duelmatch() != 0};
}

// A notice that names none of the kinds of room seats the player nowhere. Every other field may be left out, reading
// as its default: seat 0, or no money.
bool namesAKindOfRoom(const NTFMatchTable& notice) {
    switch (RoomType{notice.roomtype()}) {
        case RoomType::Matched:
        case RoomType::Privy:
        case RoomType::Competition: return true;
        default: return false;
    }
}

// A tournament's table comes only to a player whom a join or a board notice has put in that tournament.
bool isInTournamentIfItIsOne(const NTFMatchTable& notice) {
    // Other kinds of room pass at once; the current tournament is looked up only for a Competition
    // table.
    return RoomType{notice.roomtype()} != RoomType::Competition ||
           model<CompetitionModel>().getCurCompetitionId() != kNoCompetition;
}

void takeSeat(const NTFMatchTable& notice, const QYROOM& room) {
    // All of this has to be stored before the join event goes out, since that event carries no
    // data and its listeners can only read the models.
    model<RemoteModel>().setMatchInfo({notice.roomid(), notice.tableid(), notice.seatid()});
    model<RoomModel>().setCurrentRoomInfo(room);
    model<TableModel>().setMyTableUserId(model<UserModel>().getMyUserId());
    model<UserModel>().updateMyMoney(notice.money());

    auto& session = model<OnlineModel>();
    session.setRoomType(room.roomtype);
    session.setPlayType(room.playtype);
    session.setDuelMatch(room.duelmatch);
    // The same flag that OnMatchTableAck sets from its code; a seat counts as joined even if no
    // answer came before it.
    session.setGameJoined(true);

    // The talk and the unsent input of the last table must not show up at the new one.
    model<ChatModel>().clearChatRecord();
    model<ChatModel>().clearLastInput();
}

}  // namespace

MatchChannel::MatchChannel() = default;
// Defaulted here, where the protocol header makes NTFMatchTable a complete type, which the
// unique_ptr of the held notice needs to delete it.
MatchChannel::~MatchChannel() = default;

void MatchChannel::attach() {
    app->matchService->setDelegate(this);
}

void MatchChannel::detach() {
    // The service was given a plain pointer to this channel, so it has to be cleared before the
    // channel is destroyed.
    app->matchService->setDelegate(nullptr);
}

void MatchChannel::OnMatchTableAck(const ACKMatchTable& answer) {
    const int code = answer.resultid();
    // Comes before the code is looked at, so the waiting overlay goes away on failure too.
    hideWaiting();
    engine::log("MatchChannel::OnACKMatchTable >>> resultid=%d", code);
    // A failure sends two events, this one and then NTF_MATCH_TABLE; the code 0 sends only the
    // second. The joined flag is set in between, so it is right when NTF_MATCH_TABLE arrives.
    if (code != 0) dispatchEvent(NTF_MATCH_TABLE_ERROR, MatchTableError{code});
    model<OnlineModel>().setGameJoined(code == 0);
    dispatchEvent(NTF_MATCH_TABLE, code);
}

void MatchChannel::OnNTFMatchTable(const NTFMatchTable& notice) {
    // Leaves before the held table is touched, so a dropped notice does not cost the player a
    // table that is waiting.
    if (!namesAKindOfRoom(notice))
        return engine::log("MatchChannel::OnNTFMatchTable >>> roomtype=%d names no room, dropped", notice.roomtype());
    if (!isInTournamentIfItIsOne(notice)) {
        // Coming back to a running tournament, the server may seat the player before its board says which one.
        m_heldTournamentTable = std::make_unique<NTFMatchTable>(notice);
        return engine::log("MatchChannel::OnNTFMatchTable >>> a tournament's table outside any tournament, held");
    }
    // A notice that gets this far replaces whatever was held, so an older table cannot be taken up
    // later.
    m_heldTournamentTable.reset();
    dispatchEvent(NTF_CHECK_OTHER_GAME);
    engine::log(
        "MatchChannel::OnNTFMatchTable >>> roomid=%d, tableid=%d, matchtype=%d, seatid=%d, money=%d roomtype=%d",
        notice.roomid(), notice.tableid(), notice.matchtype(), notice.seatid(), notice.money(), notice.roomtype());
    const QYROOM room = parseRoomInfo(notice.roominfo());
    // Returns before takeSeat, so an unsupported game leaves the stored match, room and money as
    // they were.
    if (room.playtype != PLAY_TYPE::ChangSha) {
        engine::log("MatchChannel::OnNTFMatchTable >>> Does not support the play type = %d",
                    notice.roominfo().playtype());
        dispatchEvent(NTF_GAME_NOT_SUPPORT);
        return dispatchEvent(EVT_DESTROY_GAME);
    }
    takeSeat(notice, room);

    // The notice's own room type decides here, not the room's.
    switch (RoomType{notice.roomtype()}) {
        case RoomType::Matched: return dispatchEvent(NTF_JOIN_GAME);
        case RoomType::Privy:
            // A private table is known by its table id, which must be stored before the event
            // below.
            model<PrivyModel>().setPrivyId(notice.tableid());
            return dispatchEvent(NTF_JOIN_GAME_PRIVY);
        case RoomType::Competition: return dispatchEvent(NTF_JOIN_GAME_COMPETITION);
        // Not reached, as namesAKindOfRoom has let only the three kinds above through.
        default: return;
    }
}

void MatchChannel::takeHeldTournamentTable() {
    // Moving the notice out first keeps it alive: OnNTFMatchTable resets the member, which would
    // otherwise destroy the notice while it is being read. If the tournament is still unknown, a
    // copy is held again. With nothing held, nothing happens.
    if (const auto held = std::move(m_heldTournamentTable)) OnNTFMatchTable(*held);
}
