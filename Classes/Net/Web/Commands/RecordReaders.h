#pragma once

#include "Net/Web/JsonReader.h"
#include "Net/Web/WebResult.h"
#include "Shared/Records/AccountRecords.h"
#include "Shared/Records/PropRecords.h"
#include "Shared/Records/RoomRecords.h"
#include "Shared/Records/UserRecords.h"

// Readers of the records that the replies of several features carry.

// The server offers this prop, but neither the shop nor the exchange centre shows it.
inline constexpr int kUnlistedProp = 1031;

void readMoney(MoneyResult& result, const JsonReader& from);

// What anybody may see of a player; `readUserInfo` adds the account's own data.
QYUSERINFO readPublicUserInfo(const JsonReader& from);
QYUSERINFO readUserInfo(const JsonReader& from);
QYGAMEINFO readGameInfo(const JsonReader& from);
QYREALNAMEINFO parseRealNameInfo(const JsonReader& from);

// The fields of a room that only some replies fill.
namespace RoomField {
enum : unsigned {
    OnlineCount = 1 << 0,
    GameId = 1 << 1,
    TotalGames = 1 << 2,
    PlayerNum = 1 << 3,
    CostType = 1 << 4,
    ScoreMin = 1 << 5,
};
}  // namespace RoomField

QYROOM readRoom(const JsonReader& from, unsigned extraFields);

// A list of props with only their ids and counts; the replies differ in what they call the two.
template <class Prop>
std::vector<Prop> readProps(const JsonReader& from, const char* list, const char* id = "propid",
                            const char* count = "propnum") {
    return from.list(list, [=](const JsonReader& prop) { return Prop{.id = prop(id), .num = prop(count)}; });
}

// An award whose "id" is a text.
template <class Prop>
Prop readTextIdAward(const JsonReader& from) {
    return {.id = from.numberInText("id"), .num = from("num")};
}

// A prop that brings its own icon, name and text.
QYPROPINFO readTicket(const JsonReader& from, const char* timeKey);
