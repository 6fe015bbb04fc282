/*
 * Computes the table's points from the window's size and scales and hands them out by seat. One
 * layout object holds every table of points, each with separate lists for four, three and two
 * seats. The getters pick a list by seat count and return a copy of the point. The window's values
 * are read only when a layout is built, so after they change initPositions() has to run again, and
 * points fetched earlier stay as they were.
 */
#include "App/Util/PositionUtil.h"

#include <array>
#include <optional>

#include "App/Util/WindowUtil.h"

using engine::Vec2;

namespace util {
namespace {

// The points of one kind of thing, by screen seat.
struct SeatPoints {
    std::array<Vec2, 4> fourSeats;
    std::array<Vec2, 3> threeSeats;
    std::array<Vec2, 2> twoSeats;

    // The range check comes first because the arrays are indexed unchecked. The same seat number
    // means different places: in posRoleSeats seat 2 is the top of four seats, the left side of
    // three, and (0, 0) for two.
    Vec2 at(int seat, int seatCount) const {
        if (seat < 0 || seat >= seatCount) return {};
        switch (seatCount) {
            case 4: return fourSeats[seat];
            case 3: return threeSeats[seat];
            case 2: return twoSeats[seat];
            default: return {};
        }
    }
};

// Members are initialised in the order they are declared, so the window values and ownDeck must
// stay above the points that use them.
struct TableLayout {
    const float w = WindowUtil::sizeDevice.width;
    const float h = WindowUtil::sizeDevice.height;
    const float sx = WindowUtil::scaleX;
    const float sy = WindowUtil::scaleY;
    const float f = WindowUtil::scaleFit;
    // Centres a row whose width mixes two scales, and gives its left end. With w = 1280 and scales
    // of 1 the row is 1168 wide, so x = 640 - 584 = 56.
    const Vec2 ownDeck{w / 2 - (f * 1148 + sx * 20) / 2, f * 5};

    // The division by f expresses screen lengths in units that are later multiplied by f. With h =
    // 720, scales of 1 and base 282 the result is 720 - 334 - 282 - 79 = 25.
    float standShow(float base) const { return h / f - sy * 334 / f - sy * base / f - 79; }

    const SeatPoints posRoleSeats{
        {{{w / 2, sy * 115}, {w - sx * 108, sy * 442}, {w / 2, h - sy * 101}, {sx * 108, sy * 442}}},
        {{{w / 2, sy * 115}, {w - sx * 108, sy * 442}, {sx * 108, sy * 442}}},
        {{{w / 2, sy * 115}, {w / 2, h - sy * 101}}},
    };
    const SeatPoints posRoleGames{
        {{{sx * 65, f * 135 + sy * 80}, {w - sx * 65, sy * 480}, {sx * 354, h - sy * 90}, {sx * 65, sy * 480}}},
        {{{sx * 65, f * 135 + sy * 80}, {w - sx * 65, sy * 480}, {sx * 65, sy * 480}}},
        {{{sx * 65, f * 135 + sy * 100}, {w - sx * 170, h - sy * 90}}},
    };
    // Plain numbers, as in posRoleGrabs, posRoleReadys and posPongKongActions, so rebuilding the
    // layout does not change them.
    const SeatPoints posReadyGames{
        {{{551.5, 150}, {-136.5, 0}, {0, -136.5}, {136.5, 0}}},
        {{{551.5, 150}, {-136.5, 0}, {136.5, 0}}},
        {{{551.5, 150}, {0, -136.5}}},
    };
    const SeatPoints posRolePlays{
        {{{sx * 513, sy * 221}, {w - sx * 455, sy * 282}, {sx * 735, h - sy * 240}, {sx * 405, sy * 437}}},
        {{{w / 2 - sx * 224, sy * 201}, {w - sx * 455, sy * 306}, {sx * 402, sy * 306 + f * 237}}},
        {{{sx * 187, sy * 231}, {sx * 975, h - sy * 240}}},
    };
    const SeatPoints posRoleGrabs{
        {{{1090, 0}, {0, 425}, {-495, 0}, {0, -410}}},
        {{{1090, 0}, {0, 425}, {0, -410}}},
        {{{1090, 0}, {-495, 0}}},
    };
    const SeatPoints posRoleInfos{
        {{{sx * 410, sy * 180}, {sx * 876, sy * 430}, {sx * 700, sy * 480}, {sx * 410, sy * 430}}},
        {{{sx * 410, sy * 180}, {sx * 876, sy * 430}, {sx * 410, sy * 430}}},
        {{{sx * 410, sy * 180}, {sx * 760, sy * 480}}},
    };
    const SeatPoints posRoleReadys{
        {{{100, 0}, {-100, 0}, {-100, 0}, {100, 0}}},
        {{{100, 0}, {-100, 0}, {100, 0}}},
        {{{100, 0}, {-100, 0}}},
    };
    // The four- and three-seat entries are tied to posRolePlays: 513, 735, 282, 437, 224 and 306
    // are the factors used there, and the 237 taken off here answers the f * 237 added there. A
    // change to one of those seats needs the same change here.
    const SeatPoints posTileStandShows{
        {{{w / (2 * f) - sx * 513 / f - 59, -30},
          {50, standShow(282)},
          {w / (2 * f) - sx * 735 / f - 59, 0},
          {-114, standShow(437)}}},
        {{{sx * 224 / f - 59, -30}, {50, standShow(306)}, {-114, standShow(306) - 237}}},
        {{{w / (2 * f) - sx * 187 / f - 59, -30}, {w / (2 * f) - sx * 985 / f - 59, 0}}},
    };
    // The three-seat x starts from the four-seat 600 and adds the gap between the first points of
    // posRolePlays, sx * 513 - (w / 2 - sx * 224), divided by f. For two seats the gap is the
    // unscaled 513 - 187 = 326, which gives 926.
    const SeatPoints posTileOuts{
        {{{600, -216}, {244, 338}, {-288, 125}, {-240, -234}}},
        {{{sx * 737 / f + 600 - w / (2 * f), -200}, {246, 320}, {-230, -320}}},
        {{{926, -216}, {-528, 125}}},
    };
    // The top seat's x is the right end of a centred row plus a further step. With four seats, w =
    // 1280 and scales of 1 it is 640 + 249.147 + 70.122 = 959.269.
    const SeatPoints posRoleDecks{
        {{ownDeck,
          {w - sx * 210, sy * 460 - f * 270},
          {w / 2 + (f * 490.854 + sx * 7.44) / 2 + f * 70.122, h - sy * 120},
          {sx * 184, sy * 465 + f * 200}}},
        {{ownDeck, {w - sx * 210, sy * 460 - f * 270}, {sx * 184, sy * 465 + f * 200}}},
        {{ownDeck, {w / 2 + (f * 649.194 + sx * 9.84) / 2 + f * 46.371, h - sy * 120}}},
    };
    const SeatPoints posCatchChick{
        {{{w / 2, sy * 100}, {w - sx * 290, sy * 422}, {w / 2, h - sy * 135}, {sx * 290, sy * 422}}},
        {{{w / 2, sy * 100}, {w - sx * 290, sy * 422}, {sx * 290, sy * 422}}},
        {{{w / 2, sy * 100}, {w / 2, h - sy * 135}}},
    };
    const SeatPoints posPongKongActions{
        {{{500, 200}, {-150, 200}, {-130, -130}, {200, -350}}},
        {{{500, 200}, {-150, 200}, {200, -350}}},
        {{{500, 200}, {-130, -130}}},
    };
    const SeatPoints posResult{
        {{{sx * 65, f * 153 + sy * 100}, {w - sx * 360, sy * 460}, {sx * 354, h - sy * 90}, {sx * 65, sy * 460}}},
        {{{sx * 65, f * 153 + sy * 100}, {w - sx * 360, sy * 460}, {sx * 65, sy * 460}}},
        {{{sx * 65, f * 153 + sy * 100}, {w - sx * 485, h - sy * 90}}},
    };
};

// The first call builds a layout from whatever the window values are at that moment, so the
// getters can dereference the result without a check.
std::optional<TableLayout>& layout() {
    static std::optional<TableLayout> current{std::in_place};
    return current;
}

}  // namespace

void PositionUtil::initPositions() {
    // The const members rule out assignment, so the old layout is destroyed and a new one built in
    // its place.
    layout().emplace();
}

Vec2 PositionUtil::getPosRoleSeat(int seat, int seatCount) {
    return layout()->posRoleSeats.at(seat, seatCount);
}

Vec2 PositionUtil::getPosGame(int seat, int seatCount) {
    return layout()->posRoleGames.at(seat, seatCount);
}

Vec2 PositionUtil::getPosReadyGame(int seat, int seatCount) {
    return layout()->posReadyGames.at(seat, seatCount);
}

Vec2 PositionUtil::getPosRolePlay(int seat, int seatCount) {
    return layout()->posRolePlays.at(seat, seatCount);
}

Vec2 PositionUtil::getPosRoleGrab(int seat, int seatCount) {
    return layout()->posRoleGrabs.at(seat, seatCount);
}

Vec2 PositionUtil::getPosRoleInfo(int seat, int seatCount) {
    return layout()->posRoleInfos.at(seat, seatCount);
}

Vec2 PositionUtil::getPosRoleReady(int seat, int seatCount) {
    return layout()->posRoleReadys.at(seat, seatCount);
}

Vec2 PositionUtil::getPosTileStandShow(int seat, int seatCount) {
    return layout()->posTileStandShows.at(seat, seatCount);
}

Vec2 PositionUtil::getPosTileOut(int seat, int seatCount) {
    return layout()->posTileOuts.at(seat, seatCount);
}

Vec2 PositionUtil::getPosRoleDeck(int seat, int seatCount) {
    return layout()->posRoleDecks.at(seat, seatCount);
}

Vec2 PositionUtil::getPosCatchChick(int seat, int seatCount) {
    return layout()->posCatchChick.at(seat, seatCount);
}

Vec2 PositionUtil::getPosPongKong(int seat, int seatCount) {
    return layout()->posPongKongActions.at(seat, seatCount);
}

Vec2 PositionUtil::getPosResult(int seat, int seatCount) {
    return layout()->posResult.at(seat, seatCount);
}

}  // namespace util
