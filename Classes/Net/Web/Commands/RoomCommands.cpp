/*
 * Lists the rooms, enters one of them and asks about a level-up. Each WebManager method sends a
 * command alias whose reader fills the result from the JSON reply.
 */
#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/RoomResults.h"

namespace {

// Asks readRoom for the online count and the game id only; the other optional fields, such as the
// cost type, are 0 in these rooms.
void readRooms(RoomInfoResult& result, const JsonReader& from) {
    result.rooms = from.list(
        "roominfo", [](const JsonReader& room) { return readRoom(room, RoomField::OnlineCount | RoomField::GameId); });
}

// Serves both ways of entering, so a change here affects the chosen room and the quick entry
// alike.
void parseEnterRoomResult(EnterRoomResult& result, const JsonReader& from) {
    result.status = from("status");
    result.roomid = from("roomid");
    result.matchtype = from("matchtype");
    result.money = from("money");
}

void readLevelUp(LevelUpResult& result, const JsonReader& from) {
    // The ids of these awards are sent as text, which is why readProps can't be used for them.
    result.config = {.needScore = from("update_need_score"),
                     .level = from("level"),
                     .update = from.isTrue("update"),
                     .awards = from.list("award", readTextIdAward<QYPROPINFO>)};
}

using RoomInfoCommand = Get<"/game/roominfo", RoomInfoResult, readRooms>;
using CommonEnterRoomCommand = Post<"/game/enterroom", EnterRoomResult, parseEnterRoomResult>;
using QuickEnterRoomCommand = Post<"/game/quickenterroom", EnterRoomResult, parseEnterRoomResult>;
using LevelUpCommand = Post<"/lobby/score/update", LevelUpResult, readLevelUp>;

}  // namespace

bool WebManager::doGetRoomInfo(WebCallback<RoomInfoResult> callback) {
    return send<RoomInfoCommand>(std::move(callback), {});
}

bool WebManager::doCommonEnterRoom(int roomId, WebCallback<EnterRoomResult> callback) {
    return send<CommonEnterRoomCommand>(std::move(callback), {{"roomid", roomId}});
}

// Sends a play type instead of a room, so the caller learns the room from `roomid` in the result.
bool WebManager::doQuickEnterRoom(int playType, WebCallback<EnterRoomResult> callback) {
    return send<QuickEnterRoomCommand>(std::move(callback), {{"playtype", playType}});
}

bool WebManager::doLevelUpConfig(WebCallback<LevelUpResult> callback) {
    return send<LevelUpCommand>(std::move(callback), {});
}
