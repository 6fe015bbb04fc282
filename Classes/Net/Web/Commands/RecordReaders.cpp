/*
 * Turns JSON objects that several features share into account, game, room and prop records. The
 * readers take the object that holds the fields, so a caller with a nested record must first step
 * into it. Where replies differ, the caller says so: readRoom takes a set of flags for optional
 * fields and readTicket the name of the key that holds the time.
 */
#include "Net/Web/Commands/RecordReaders.h"

void readMoney(MoneyResult& result, const JsonReader& from) {
    result.money = from("money");
}

// The user's id is under "id" here, but under "userid" in readGameInfo.
QYUSERINFO readPublicUserInfo(const JsonReader& from) {
    return {.userId = from("id"),
            .faceUrl = from("avatarurl"),
            .gender = from("gender"),
            .nickName = from("nick"),
            .avatar = from("avatar")};
}

// Starts from the public part, so a field added there shows up in both kinds of record.
QYUSERINFO readUserInfo(const JsonReader& from) {
    QYUSERINFO user = readPublicUserInfo(from);
    user.accountName = from("user");
    user.email = from("email");
    user.mobile = from("mobile");
    user.coin = from("coin");
    user.userInfoTime = from("userinfotime");
    return user;
}

QYGAMEINFO readGameInfo(const JsonReader& from) {
    return {.userId = from("userid"),
            .score = from("score"),
            .money = from("money"),
            .games = from("game"),
            .wins = from("win"),
            .losses = from("lose"),
            .draws = from("draw"),
            .escapes = from("escape"),
            .breaks = from("break"),
            .charm = from("charm")};
}

QYREALNAMEINFO parseRealNameInfo(const JsonReader& from) {
    return {.status = from("status"),
            .id = from("id"),
            .name = from("name"),
            .desc = from("desc"),
            .freshtime = from("freshtime")};
}

// `extraFields` is a combination of RoomField bits. With CostType | GameId, which is 16 | 2 = 18,
// "costtype" and "gameid" are read, while ScoreMin gives 18 & 32 = 0 and its field is set to 0. A
// 0 in such a field can therefore mean either that the server sent 0 or that the caller didn't ask
// for it.
QYROOM readRoom(const JsonReader& from, unsigned extraFields) {
    // The value is converted to int explicitly so that both branches of the choice have the same
    // type.
    const auto extra = [&](unsigned field, const char* name) { return extraFields & field ? int{from(name)} : 0; };
    return {.roomid = from("roomid"),
            .roomtype = from("roomtype"),
            .playtype = from("playtype"),
            .matchtype = from("matchtype"),
            .costtype = extra(RoomField::CostType, "costtype"),
            .roomname = from("roomname"),
            .online_count = extra(RoomField::OnlineCount, "online_count"),
            .cost = from("cost"),
            .base_point = from("base_point"),
            .money_min = from("money_min"),
            .money_max = from("money_max"),
            .score_min = extra(RoomField::ScoreMin, "score_min"),
            .deal_time = from("deal_time"),
            .play_time = from("play_time"),
            .selecttime = from("selecttime"),
            .selectmissingtime = from("selectmissingtime"),
            .totalgames = extra(RoomField::TotalGames, "totalgames"),
            .playernum = extra(RoomField::PlayerNum, "playernum"),
            .floatpoint = from.isNonZero("floatpoint"),
            .gameid = extra(RoomField::GameId, "gameid")};
}

// The type is fixed rather than read, so the caller must already know that the object is a ticket.
// Whatever `timeKey` names goes into timeLeft unchanged; readHeldProp passes "endtime", for
// instance.
QYPROPINFO readTicket(const JsonReader& from, const char* timeKey) {
    return {.id = from("id"),
            .num = from("num"),
            .type = PropType::Ticket,
            .timeLeft = from(timeKey),
            .iconUrl = from("iconurl"),
            .name = from("name"),
            .content = from("content")};
}
