#pragma once

#include "Engine/Core/Geometry.h"

namespace util {

// Where each seat's things stand at a table of four, three or two players. A seat or a seat count that does not exist
// gives (0, 0).
class PositionUtil {
public:
    // Runs after WindowUtil::initialize().
    static void initialize() { initPositions(); }

    static engine::Vec2 getPosRoleSeat(int seat, int seatCount);
    static engine::Vec2 getPosGame(int seat, int seatCount);
    static engine::Vec2 getPosReadyGame(int seat, int seatCount);
    static engine::Vec2 getPosRolePlay(int seat, int seatCount);
    static engine::Vec2 getPosRoleGrab(int seat, int seatCount);
    static engine::Vec2 getPosRoleInfo(int seat, int seatCount);
    static engine::Vec2 getPosRoleReady(int seat, int seatCount);
    static engine::Vec2 getPosTileStandShow(int seat, int seatCount);
    static engine::Vec2 getPosTileOut(int seat, int seatCount);
    static engine::Vec2 getPosRoleDeck(int seat, int seatCount);
    static engine::Vec2 getPosCatchChick(int seat, int seatCount);
    static engine::Vec2 getPosPongKong(int seat, int seatCount);
    static engine::Vec2 getPosResult(int seat, int seatCount);

private:
    static void initPositions();
};

}  // namespace util
