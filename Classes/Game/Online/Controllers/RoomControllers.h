#pragma once

#include <optional>

#include "App/Framework/Controller.h"
#include "Shared/Records/Basics.h"

struct EnterRoomResult;

// Fetches the list of rooms.
class RoomInfoController : public Controller {
public:
    static constexpr auto NAME = "RoomInfoController";

    RoomInfoController();
};

// Enters a room through the web server, one request at a time.
class RoomController : public Controller {
public:
    static constexpr auto NAME = "RoomController";

    RoomController();

private:
    void doQuickEnterRoom(std::optional<PLAY_TYPE> playType);
    void doCommonEnterRoom(int roomId);
    void onEnterComplete(const EnterRoomResult& reply);

    bool m_isBusy = false;
};

// Opens the table of a room that was entered, and asks the game server for a seat.
class TableController : public Controller {
public:
    static constexpr auto NAME = "TableController";

    TableController();
};
