#pragma once

#include <array>
#include <map>
#include <vector>

#include "App/Framework/AppModel.h"
#include "Shared/Records/TableRecords.h"

// Who sits where at the current table, online or offline. It converts between the server's real seats and the
// screen ("topo") seats, in which the player always sits at the bottom. Every conversion gives kNoSeat for a seat
// that the play type does not have, and for any seat while the player is not seated.
class TableModel : public Model {
public:
    static constexpr auto NAME = "TableModel";

    enum class GameState { Idle = 0, Playing = 1 };

    TableModel() : Model(NAME) {}

    void init() override { clear(); }
    void reset() override { clear(); }
    // Empties the table. The player's table user id stays.
    void clear();

    UserId getMyTableUserId() const { return m_myUserId; }
    void setMyTableUserId(UserId userId) { m_myUserId = userId; }
    int getMyRealSeat() const { return m_myRealSeat; }
    int getMyTopoSeat() const { return getTopoSeat(m_myRealSeat); }

    int getTopoSeat(int realSeat) const;
    int getRealSeat(int topoSeat) const;

    // 0 for an empty seat.
    UserId getUserInRealSeat(int realSeat) const;
    UserId getUserInTopoSeat(int topoSeat) const { return getUserInRealSeat(getRealSeat(topoSeat)); }
    int getUserRealSeat(UserId userId) const;
    int getUserTopoSeat(UserId userId) const { return getTopoSeat(getUserRealSeat(userId)); }
    // Counted among four seats, whatever the play type.
    int getFreeSeatCount() const;

    // A user who is not seated, ready or playing loses the seat.
    void updateUser(UserId userId, SEAT_STATE state);
    // A seat that the user held before is not emptied.
    void updateUserSeated(UserId userId, int realSeat);
    void deleteUser(UserId userId);

    SEAT_STATE getUserState(UserId userId) const;
    // Ascending.
    std::vector<UserId> getUsers() const;
    std::vector<UserId> getUsersInStatus(SEAT_STATE state) const;
    bool isMeReady() const;
    bool isOnlyOneInPrivy() const;

    GameState getGameState() const { return m_gameState; }
    // The start of a hand makes every known user a playing one.
    void setGameState(GameState state);

private:
    // Returns the seat that was emptied, or kNoSeat.
    int unseat(UserId userId);

    std::array<UserId, kMaxSeats> m_seats{};
    std::map<UserId, SEAT_STATE> m_users;
    int m_myRealSeat = kNoSeat;
    UserId m_myUserId = 0;
    GameState m_gameState = GameState::Idle;
};
