/*
 * Two records describe the table: an array from real seat to user id, where 0 marks an empty seat,
 * and a map from user id to state, which also holds users without a seat. Apart from clear,
 * updateUserSeated and unseat are what change seats, and they keep the player's own real seat in
 * step. That seat is the origin of every conversion to screen seats, so the player's table user id
 * must be set before he is seated.
 */
#include "Game/Model/TableModel.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Game/Model/OnlineModel.h"

namespace {

constexpr UserId kNobody = 0;

bool isSeat(int seat) {
    return isValidSeat(seat, model<OnlineModel>().getPlayType());
}

int seatCount() {
    return getSeatCount(model<OnlineModel>().getPlayType());
}

// Relies on the order of SEAT_STATE: the states that keep a seat must lie together from Seated to
// Playing.
bool holdsSeat(SEAT_STATE state) {
    return state >= SEAT_STATE::Seated && state <= SEAT_STATE::Playing;
}

}  // namespace

void TableModel::clear() {
    m_gameState = GameState::Idle;
    m_seats.fill(kNobody);
    m_users.clear();
    m_myRealSeat = kNoSeat;
}

// Adding the seat count keeps the left side of % from going negative. With four seats and the
// player on real seat 2, real seat 1 gives (1 - 2 + 4) % 4 = 3, and his own gives 0.
int TableModel::getTopoSeat(int realSeat) const {
    if (!isSeat(realSeat) || !isSeat(m_myRealSeat)) return kNoSeat;
    return (realSeat - m_myRealSeat + seatCount()) % seatCount();
}

// The inverse of getTopoSeat: with the player on real seat 2 of four, screen seat 3 gives (3 + 2)
// % 4 = 1.
int TableModel::getRealSeat(int topoSeat) const {
    if (!isSeat(topoSeat) || !isSeat(m_myRealSeat)) return kNoSeat;
    return (topoSeat + m_myRealSeat) % seatCount();
}

UserId TableModel::getUserInRealSeat(int realSeat) const {
    return isSeat(realSeat) ? m_seats[realSeat] : kNobody;
}

// A search for 0 would find the first empty seat, so that id is ruled out whatever the search
// returns.
int TableModel::getUserRealSeat(UserId userId) const {
    const auto seat = std::ranges::find(m_seats, userId);
    return userId == kNobody || seat == m_seats.end() ? kNoSeat : static_cast<int>(seat - m_seats.begin());
}

int TableModel::getFreeSeatCount() const {
    return static_cast<int>(std::ranges::count(m_seats, kNobody));
}

// An unknown user is added to the map, but no state puts him in a seat; that takes
// updateUserSeated.
void TableModel::updateUser(UserId userId, SEAT_STATE state) {
    engine::log("TableModel::updateUser >>> [userid=%llu, %d]", userId, static_cast<int>(state));
    m_users[userId] = state;
    if (!holdsSeat(state)) unseat(userId);
}

void TableModel::updateUserSeated(UserId userId, int realSeat) {
    engine::log("TableModel::updateUserSeated >>> [userid=%llu, realseat=%d]", userId, realSeat);
    if (!isSeat(realSeat) || userId == kNobody) return;

    m_seats[realSeat] = userId;
    if (!m_users.contains(userId)) engine::log("TableModel::updateUserSeated >>> use not existed, added as seated");
    m_users[userId] = SEAT_STATE::Seated;
    if (userId == m_myUserId) m_myRealSeat = realSeat;
}

void TableModel::deleteUser(UserId userId) {
    engine::log("TableModel::deleteUser >>> [userid=%llu]", userId);
    if (const int seat = unseat(userId); seat != kNoSeat)
        engine::log("TableModel::deleteUser >>> seat resest[seat=%d]", seat);
    if (m_users.erase(userId) > 0) engine::log("TableModel::deleteUser >>> remove from userlist");
}

int TableModel::unseat(UserId userId) {
    const int seat = getUserRealSeat(userId);
    if (seat != kNoSeat) m_seats[seat] = kNobody;
    if (userId == m_myUserId) m_myRealSeat = kNoSeat;
    return seat;
}

SEAT_STATE TableModel::getUserState(UserId userId) const {
    const auto user = m_users.find(userId);
    if (user == m_users.end()) {
        engine::log("TableModel::getUserState >>> [%llu] not exists", userId);
        return SEAT_STATE::Unknown;
    }
    engine::log("TableModel::getUserState >>> [userid=%llu, state=%d]", userId, static_cast<int>(user->second));
    return user->second;
}

std::vector<UserId> TableModel::getUsers() const {
    std::vector<UserId> users;
    for (const auto& [userId, state] : m_users) users.push_back(userId);
    return users;
}

std::vector<UserId> TableModel::getUsersInStatus(SEAT_STATE wanted) const {
    std::vector<UserId> users;
    for (const auto& [userId, state] : m_users) {
        if (state == wanted) users.push_back(userId);
    }
    return users;
}

bool TableModel::isMeReady() const {
    const bool ready = getUserState(m_myUserId) == SEAT_STATE::Ready;
    engine::log("TableModel::isMeReady >>> %s", ready ? "true" : "false");
    return ready;
}

// An empty table also gives true, since the test is for fewer than two.
bool TableModel::isOnlyOneInPrivy() const {
    const auto isPresent = [](const auto& user) {
        return holdsSeat(user.second) || user.second == SEAT_STATE::Present;
    };
    return std::ranges::count_if(m_users, isPresent) < 2;
}

// Playing is a state that holds a seat, so updateUser empties none here. Going back to Idle leaves
// the users' states as they are.
void TableModel::setGameState(GameState state) {
    m_gameState = state;
    if (state != GameState::Playing) return;
    for (const UserId userId : getUsers()) updateUser(userId, SEAT_STATE::Playing);
}
