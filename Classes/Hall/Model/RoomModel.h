#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/RoomRecords.h"

#include <utility>
#include <vector>

// The game server's rooms in the order it listed them, and the one that the player is entering or seated in.
class RoomModel : public Model {
public:
    static constexpr auto NAME = "RoomModel";

    void reset() override;

    void setListRoomInfo(std::vector<QYROOM> rooms) { m_rooms = std::move(rooms); }
    std::vector<QYROOM> getListRoomInfo() const { return m_rooms; }
    std::vector<QYROOM> getListRoomInfo(RoomType roomType, int gameId) const;
    std::vector<QYROOM> getRoomListByPlayType(PLAY_TYPE playType) const;

    // An empty record when the list has no such room.
    QYROOM getRoomInfo(int roomId) const;
    bool hasRoomInfo(int roomId) const;
    RoomType getRoomType(int roomId) const { return getRoomInfo(roomId).roomtype; }

    int getCurrentRoomId() const { return m_currentRoomId; }
    void setCurrentRoomId(int roomId) { m_currentRoomId = roomId; }

    // The room that the table described, as long as it is still the current one; otherwise the list's.
    QYROOM getCurrentRoomInfo() const;
    void setCurrentRoomInfo(QYROOM room);

    static int getTotalOnlineCount(const std::vector<QYROOM>& rooms);
    int getTotalOnlineCount() const { return getTotalOnlineCount(m_rooms); }
    int getTotalOnlineCount(RoomType roomType, int gameId) const;
    int getPlayTypeOnlineCount(PLAY_TYPE playType) const;
    std::vector<int> getOnlineCountList(const std::vector<PLAY_TYPE>& playTypes) const;

    // The lowest entry money; of the rooms after the first, only those that ask for some count.
    int getRoomListMinMoney() const;

    // The base points of the current table.
    int getCurBottomCast() const { return m_bottomCast; }
    void setCurBottomCast(int points) { m_bottomCast = points; }

private:
    std::vector<QYROOM> m_rooms;
    QYROOM m_currentRoom;
    int m_currentRoomId = 0;
    int m_bottomCast = 0;
};
