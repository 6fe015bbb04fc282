/*
 * Turns the dealer's state into protobuf messages: notices during play, the board and the results
 * of a Changsha hand, and the seating of a table. The functions keep no state and send nothing;
 * callers pass the messages on. Results depend on order: countPoints must have filled the outcome
 * before winDataItem reads it, because the latter looks up every seat with at().
 */
#include "Tools/Sandbox/Dealer/Notices.h"

#include "ChangSha/Rules/CSMJCardUtil.h"
#include "ChangSha/Rules/CSScoring.h"

namespace sandbox {
namespace {

constexpr int kGameId = 16;

// The number of copies tells the melds apart: boardItem uses 1 for a chow, named by its lowest
// tile, 3 for a pong and 4 for a kong. Only kongs carry a type other than None.
void addMeld(CSBoardInfoItem& item, int tile, int copies, KONG_TYPE kongType = KONG_TYPE::None) {
    MulCardPattern& meld = *item.add_mulpatterns();
    meld.set_cardid(tile);
    meld.set_cnt(copies);
    meld.set_type(static_cast<int>(kongType));
}

// The types and multipliers are parallel lists, with the score of each pattern at the pattern's
// own index.
CSWinItem winItem(int tile, const std::vector<CS_HU_TYPE>& patterns) {
    CSWinItem item;
    item.set_wincardid(tile);
    append(item.mutable_wintypes(), patterns);
    for (const CS_HU_TYPE pattern : patterns) item.add_winmults(config::getCsHuTypeScore(pattern));
    return item;
}

}  // namespace

// The inner message travels as serialised bytes, and msgtype tells the receiver which message to
// parse them as, so the type and the inner message must match. Partial serialisation does not
// check for unset required fields.
SpecialRulePackage enveloped(SpecialRuleType type, const google::protobuf::Message& inner) {
    SpecialRulePackage envelope;
    envelope.set_gameid(kGameId);
    envelope.set_msgtype(static_cast<int>(type));
    envelope.set_msgcontent(inner.SerializePartialAsString());
    return envelope;
}

NTFPlayCards discardNotice(std::int64_t user, const Tiles& tiles, bool wereShaken) {
    NTFPlayCards notice;
    notice.set_user_id(user);
    append(notice.mutable_card_id(), tiles);
    // The flag becomes a number on the wire: 1 for shaken tiles, 0 for an ordinary discard.
    notice.set_type(wereShaken);
    return notice;
}

NTFRemainCount remainCountNotice(int count) {
    NTFRemainCount notice;
    notice.set_count(count);
    return notice;
}

// Gives only the size of the hand, not its tiles, so it can describe any seat to any player.
CSBoardInfoItem boardItem(std::int64_t user, const SeatTiles& tiles) {
    CSBoardInfoItem item;
    item.set_user_id(user);
    item.set_hand_left(static_cast<int>(tiles.hand.size()));
    append(item.mutable_playedcardids(), tiles.outs);
    for (const Tiles& chow : tiles.chows) addMeld(item, std::ranges::min(chow), 1);
    for (const int tile : tiles.pongs) addMeld(item, tile, 3);
    for (const auto& kong : tiles.kongs) addMeld(item, kong.tile, 4, kong.kongType);
    return item;
}

CSWinDataItem winDataItem(std::int64_t user, int seat, const Hand& hand) {
    // The hand must have an outcome already, as it is dereferenced unchecked.
    const Outcome& outcome = *hand.outcome();
    CSWinDataItem item;
    item.set_userid(user);
    item.set_iswin(!outcome.wins.at(seat).empty());
    // After a self-drawn win the firer is kNoSeat, so no seat is marked.
    item.set_isfire(seat == outcome.firer);
    item.set_isbanker(seat == hand.banker());
    item.set_ishandwin(!outcome.handWins.at(seat).empty());
    item.set_win_total_mult(outcome.winPoints.at(seat));
    item.set_handwin_total_mult(outcome.handWinPoints.at(seat));
    append(item.mutable_birdcards(), outcome.birdsBySeat.at(seat));
    append(item.mutable_handcards(), game::sorted(hand.tilesOf(seat).hand));
    // One entry per winning tile, so a seat that won on two tiles gets two, with hucards and wins
    // in the same order.
    for (const auto& [tile, patterns] : outcome.wins.at(seat)) {
        item.add_hucards(tile);
        *item.add_wins() = winItem(tile, patterns);
    }
    // Hand wins have no winning tile and share a single item, whatever their number.
    if (item.ishandwin()) *item.add_handwins() = winItem(kNoTile, outcome.handWins.at(seat));
    return item;
}

RoomInfo roomInfoOf(const Json& room) {
    RoomInfo info;
    info.set_roomname(room["roomname"].text());
    for (const auto& [name, value] : room.members()) {
        // Room members are matched to message fields by name through reflection. Members without a
        // field of that name are ignored.
        const auto* field = RoomInfo::descriptor()->FindFieldByName(name);
        // Reflection treats SetInt32 on a field of another type as a fatal error, so the type is
        // checked first. The room name is text and is therefore set directly above.
        if (field && field->cpp_type() == field->CPPTYPE_INT32)
            RoomInfo::GetReflection()->SetInt32(&info, field, value.integer());
    }
    return info;
}

UserInfo profileOf(const Player& player) {
    UserInfo profile;
    profile.set_gender(player.gender);
    profile.set_avatar(player.avatar);
    profile.set_nick(player.nick);
    profile.set_avatarurl(player.avatarUrl);
    return profile;
}

PlayerGameInfo statisticsOf(const Player& player) {
    PlayerGameInfo statistics;
    statistics.set_user_id(static_cast<std::int64_t>(player.id));
    statistics.set_score(static_cast<int>(player.score));
    statistics.set_wins(player.wins);
    statistics.set_loses(player.losses);
    statistics.set_draws(player.draws);
    statistics.set_moneys(player.money);
    statistics.set_breaks(player.breaks);
    statistics.set_escapes(player.escapes);
    statistics.set_charm(player.charm);
    return statistics;
}

void addEvent(NTFTableEvent& events, TableEvent type, std::int64_t user, const google::protobuf::Message* payload) {
    TableEventItem& event = *events.add_event_list();
    event.set_event_type(static_cast<int>(type));
    event.set_user_id(user);
    // Without a payload the buffer stays unset, as for events that only name a user.
    if (payload) event.set_pb_buffer(payload->SerializePartialAsString());
}

// The seating comes first, under the player's own user id, followed by two events for each player.
// Four players thus make 1 + 4 * 2 = 9 events. The index in the list is the seat number, and no
// pointer may be null.
NTFTableEvent seatingNotice(const std::vector<const Player*>& players, int ownSeat, SeatState state) {
    const auto userAt = [&](int seat) { return static_cast<std::int64_t>(players.at(seat)->id); };
    TableInfo seating;
    for (int seat = 0; seat < std::ssize(players); ++seat) {
        TableInfoItem& item = *seating.add_info_list();
        item.set_user_id(userAt(seat));
        item.set_seat_id(seat);
        item.set_identity_type(0);
        item.set_state_type(static_cast<int>(state));
    }

    NTFTableEvent events;
    addEvent(events, TableEvent::TableInfoChange, userAt(ownSeat), &seating);
    for (int seat = 0; seat < std::ssize(players); ++seat) {
        const UserInfo profile = profileOf(*players[seat]);
        const PlayerGameInfo statistics = statisticsOf(*players[seat]);
        addEvent(events, TableEvent::UserInfoChange, userAt(seat), &profile);
        addEvent(events, TableEvent::GameInfoChange, userAt(seat), &statistics);
    }
    return events;
}

void countPoints(Outcome& outcome, int banker) {
    // The last argument says whether the win was self-drawn, which here means that there is no
    // firer.
    const auto lines = config::getPlayerResultList(banker, outcome.firer, outcome.handWins, outcome.wins,
                                                   outcome.birdsBySeat, outcome.firer == kNoSeat);
    outcome.winPoints = CSMJCardUtil::getPlayerResultNum(lines);
    outcome.handWinPoints = CSMJCardUtil::getPlayerHandHuNum(lines);
    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        // Adds a zero only where the result list left a seat out; points already counted are not
        // overwritten.
        outcome.winPoints.try_emplace(seat, 0);
        outcome.handWinPoints.try_emplace(seat, 0);
    }
}

}  // namespace sandbox
