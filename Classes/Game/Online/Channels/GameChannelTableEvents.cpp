// Who comes, sits, gets ready and goes.

#include "Account/Model/RemoteModel.h"
#include "Game/Model/TableModel.h"
#include "Game/Online/Channels/GameChannel.h"
#include "Game/Online/Channels/Messages.h"
#include "Game/Online/Games/OnlineGame.h"
#include "Shared/Events/OnlineGameEvents.h"

namespace {

// The numbers are those of the event_type field and also index kEventNames, so the two must stay
// in step: 6 is LeaveTable here and the seventh name there.
enum class TableEventType {
    JoinTable = 1,
    SitDown = 2,
    Ready = 3,
    LeaveTable = 6,
    KickOff = 9,
    Offline = 10,
    GameEnd = 13,
    GameInfoChange = 14,
    UserInfoChange = 15,
    TableInfoChange = 16,
};

// By type. Those without an enumerator above are only logged.
constexpr std::array kEventNames{
    "OnEventLogin",           "OnEventJoinTable",     "OnEventSitDown",        "OnEventReady",
    "OnEventCancelReady",     "OnEventStandUp",       "OnEventLeaveTable",     "OnEventViewJoinTable",
    "OnEventViewLeaveTable",  "OnEventKickOff",       "OnEventOffline",        "OnEventReconnect",
    "OnEventGameStart",       "OnEventGameEnd",       "OnEventGameInfoChange", "OnEventUserInfoChange",
    "OnEventTableInfoChange", "OnEventTableInfoShow",
};

void onLogUserId(const char* name, UserId userId) {
    engine::log("GameChannel::%s >>> u=%llu", name, userId);
}

// As far as the bytes can be read: what they leave out, or lose to damage, reads as its default.
template <class Payload>
Payload payloadOf(const TableEventItem& event) {
    // The buffer of an event holds a second message whose kind depends on the event's type. The
    // buffer does not say which, so the caller must choose the matching Payload.
    Payload payload;
    payload.ParsePartialFromString(event.pb_buffer());
    return payload;
}

}  // namespace

// An event may end the stay at the table, and with it the use of those that follow.
void GameChannel::OnNTFTableEvent(const NTFTableEvent& notice) {
    engine::log("GameChannel::OnNTFTableEvent >>> len=%d", notice.event_list_size());
    for (const TableEventItem& event : notice.event_list()) {
        // m_game is tested anew for each event, because the one before may have ended the game.
        // The range test guards the lookup in kEventNames: its 18 names cover types 0 to 17, and
        // any other type is skipped without a log line.
        if (m_game && event.event_type() >= 0 && event.event_type() < std::ssize(kEventNames)) onTableEvent(event);
    }
}

void GameChannel::onTableEvent(const TableEventItem& event) {
    using enum TableEventType;
    const TableEventType type{event.event_type()};
    // Sitting down logs its own line, with the seat. A kick names the user who goes in
    // kicked_user_id, so that id is logged and not user_id.
    if (type != SitDown)
        onLogUserId(kEventNames[event.event_type()], type == KickOff ? event.kicked_user_id() : event.user_id());
    switch (type) {
        case JoinTable: return OnEventJoinTable(event);
        case SitDown: return OnEventSitDown(event);
        case Ready: return OnEventReady(event);
        case LeaveTable: return m_game->removePlayer(event.user_id());
        case KickOff: return m_game->kick(event.kicked_user_id(), KickReason{event.kick_reason()});
        case Offline: return m_game->offline(event.user_id());
        // Undoes the Playing that OnNTFGameInit set. The game object is not told here.
        case GameEnd: return model<RemoteModel>().setOnlineState(OnlineState::Seated);
        case GameInfoChange: return OnEventGameInfoChange(event);
        case UserInfoChange: return OnEventUserInfoChange(event);
        case TableInfoChange: return OnEventTableInfoChange(event);
    }
}

void GameChannel::OnEventJoinTable(const TableEventItem& event) {
    // Works on the models alone. The game hears of the user only with a later event, such as
    // sitting down or getting ready.
    model<TableModel>().updateUser(event.user_id(), SEAT_STATE::Joined);
    model<UserModel>().addUser(event.user_id());
}

void GameChannel::OnEventSitDown(const TableEventItem& event) {
    engine::log("GameChannel::OnEventSitDown >>> userid=%llu seat=%d", event.user_id(), event.seat_id());
    // The seat is stored before the state and before the game is told, so whoever reacts to the
    // state can already find the user's seat.
    model<TableModel>().updateUserSeated(event.user_id(), event.seat_id());
    model<TableModel>().updateUser(event.user_id(), SEAT_STATE::Seated);
    // Only the player's own sitting down changes the online state and the match options.
    if (isMe(event.user_id())) {
        model<RemoteModel>().setOnlineState(OnlineState::Seated);
        dispatchEvent(NTF_UPDATE_MATCH_OPTION);
    }
    m_game->updateSeatState(event.user_id(), SEAT_STATE::Seated);
    // Sent last, when the models and the game all have the new seat.
    dispatchEvent(NTF_SEAT_CHANGE);
}

void GameChannel::OnEventReady(const TableEventItem& event) {
    // The model is updated before the game, as it is when a user sits down.
    model<TableModel>().updateUser(event.user_id(), SEAT_STATE::Ready);
    m_game->updateSeatState(event.user_id(), SEAT_STATE::Ready);
}

void GameChannel::OnEventGameInfoChange(const TableEventItem& event) {
    const auto info = payloadOf<PlayerGameInfo>(event);
    // Statistics that name nobody are those of the user whom the event is about.
    const std::int64_t user = info.has_user_id() ? info.user_id() : event.user_id();
    // The first count is widened, so the additions run in 64 bits and are narrowed only at the
    // end. With 10 wins, 5 losses and 2 draws the total is 17; escapes and breaks are not added to
    // it.
    const std::int64_t games = std::int64_t{info.wins()} + info.loses() + info.draws();
    model<UserModel>().updateGameInfo({.userId = static_cast<UserId>(user),
                                       .score = info.score(),
                                       .money = static_cast<Money>(info.moneys()),
                                       .games = static_cast<int>(games),
                                       .wins = info.wins(),
                                       .losses = info.loses(),
                                       .draws = info.draws(),
                                       .escapes = info.escapes(),
                                       .breaks = info.breaks(),
                                       .charm = info.charm()});
}

void GameChannel::OnEventUserInfoChange(const TableEventItem& event) {
    const auto info = payloadOf<UserInfo>(event);
    auto& users = model<UserModel>();
    // The event's user id decides whose record this is, not the payload. For anyone else the
    // record is built from the payload, so a field that was left out is passed on as its default.
    if (!isMe(event.user_id())) {
        return users.updateUserInfo({.userId = static_cast<UserId>(event.user_id()),
                                     .faceUrl = info.avatarurl(),
                                     .gender = info.gender(),
                                     .nickName = info.nick(),
                                     .avatar = info.avatar()});
    }
    // The player's own record holds more than the table knows of.
    users.setNotifyEvent(false);
    // These three setters run with notification off, so nobody is told of a half-changed record.
    users.updateMyAvatar(info.avatar());
    users.updateMyFaceUrl(info.avatarurl());
    users.updateMyGender(info.gender());
    // Turned on again before the last setter, so that the nickname's change can be announced once
    // the other three values are already stored. Moving the nickname above this line would silence
    // it.
    users.setNotifyEvent(true);
    users.updateMyNickName(info.nick());
}

void GameChannel::OnEventTableInfoChange(const TableEventItem& event) {
    const auto seating = payloadOf<TableInfo>(event);
    auto& table = model<TableModel>();

    // The other seats are counted from the player's, which is therefore placed first.
    for (const TableInfoItem& item : seating.info_list()) {
        if (!isMe(item.user_id())) continue;
        // The same number is read as an OnlineState here and as a SEAT_STATE below, so the two
        // enums have to agree on the values that the server sends.
        model<RemoteModel>().setOnlineState(OnlineState{item.state_type()});
        table.updateUserSeated(item.user_id(), item.seat_id());
    }
    for (const TableInfoItem& item : seating.info_list()) {
        engine::log("GameChannel::OnEventTableInfoChange >>> user=%lld,seat=%d,idtype=%d,state=%d,onlinestate=%d",
                    item.user_id(), item.seat_id(), item.identity_type(), item.state_type(), item.state_line());
        const SEAT_STATE state{item.state_type()};
        // The user is made known before any seat or state is stored for the id.
        model<UserModel>().addUser(item.user_id());
        // The test relies on the order of the enumerators from Seated to Playing. A user in a
        // state outside that range gets the state below but no seat.
        if (state >= SEAT_STATE::Seated && state <= SEAT_STATE::Playing)
            table.updateUserSeated(item.user_id(), item.seat_id());
        table.updateUser(item.user_id(), state);
        // The player's own item passes through this loop too, so the game hears of that seat as
        // well as the others.
        m_game->updateSeatState(item.user_id(), state);
    }
}
