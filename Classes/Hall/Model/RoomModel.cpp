/*
 * Keeps the room list it was last given and answers queries by searching that vector. Filtered
 * lists are copies, so callers can't change the stored rooms through them. The online counts build
 * on those filters: the list is narrowed first, then summed by the static getTotalOnlineCount.
 */
#include "Hall/Model/RoomModel.h"

#include "App/Util/Lists.h"

#include <algorithm>

void RoomModel::reset() {
    m_rooms.clear();
    m_currentRoom = {};
    m_currentRoomId = 0;
    m_bottomCast = 0;
}

std::vector<QYROOM> RoomModel::getListRoomInfo(RoomType roomType, int gameId) const {
    return util::filter(m_rooms,
                        [&](const QYROOM& room) { return room.roomtype == roomType && room.gameid == gameId; });
}

std::vector<QYROOM> RoomModel::getRoomListByPlayType(PLAY_TYPE playType) const {
    return util::filter(m_rooms, [&](const QYROOM& room) { return room.playtype == playType; });
}

QYROOM RoomModel::getRoomInfo(int roomId) const {
    const QYROOM* room = util::findBy(m_rooms, &QYROOM::roomid, roomId);
    return room ? *room : QYROOM{};
}

bool RoomModel::hasRoomInfo(int roomId) const {
    return util::findBy(m_rooms, &QYROOM::roomid, roomId) != nullptr;
}

// The stored record counts only while its roomid equals m_currentRoomId. After setCurrentRoomId(7)
// with a record of room 5 in store, the answer comes from the list, and is an empty record if the
// list lacks room 7.
QYROOM RoomModel::getCurrentRoomInfo() const {
    return m_currentRoom.roomid == m_currentRoomId ? m_currentRoom : getRoomInfo(m_currentRoomId);
}

void RoomModel::setCurrentRoomInfo(QYROOM room) {
    m_currentRoomId = room.roomid;
    m_currentRoom = std::move(room);
}

int RoomModel::getTotalOnlineCount(const std::vector<QYROOM>& rooms) {
    int total = 0;
    for (const QYROOM& room : rooms) total += room.online_count;
    return total;
}

int RoomModel::getTotalOnlineCount(RoomType roomType, int gameId) const {
    return getTotalOnlineCount(getListRoomInfo(roomType, gameId));
}

int RoomModel::getPlayTypeOnlineCount(PLAY_TYPE playType) const {
    return getTotalOnlineCount(getRoomListByPlayType(playType));
}

std::vector<int> RoomModel::getOnlineCountList(const std::vector<PLAY_TYPE>& playTypes) const {
    std::vector<int> counts;
    for (PLAY_TYPE playType : playTypes) counts.push_back(getPlayTypeOnlineCount(playType));
    return counts;
}

int RoomModel::getRoomListMinMoney() const {
    int lowest = m_rooms.empty() ? 0 : m_rooms.front().money_min;
    for (const QYROOM& room : m_rooms) {
        // Rooms that ask 0 are passed over: with 1000, 0 and 500 the result goes 1000, 1000, 500.
        if (room.money_min > 0) lowest = std::min(lowest, room.money_min);
    }
    return lowest;
}
