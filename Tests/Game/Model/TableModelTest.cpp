/*
 * Checks how the table model turns real seats into screen seats and follows the users' states, and
 * how the online model swaps its channels. The table tests start from sitAt(), which clears the
 * shared table and seats the player; the channel test lets fake channels write to one string, so
 * that the order of attaching and detaching can be compared.
 */
#include "Game/Model/TableModel.h"

#include <gtest/gtest.h>

#include "Game/Model/OnlineModel.h"

namespace {

constexpr UserId kMe = 1001;
constexpr UserId kOther = 2000;

// Clears the table first, because the model is shared and users seated earlier would count in the
// next case.
TableModel& sitAt(PLAY_TYPE playType, int seat) {
    model<OnlineModel>().setPlayType(playType);
    auto& table = model<TableModel>();
    table.clear();
    table.setMyTableUserId(kMe);
    table.updateUserSeated(kMe, seat);
    return table;
}

// The screen seat is the distance from the player's seat, wrapped at the number of players. With
// four players and the player at 2, seat 0 gives (0 - 2 + 4) % 4 = 2. Seats beyond the number of
// players have no place, and a player at seat 3 of a two-player table leaves every seat without
// one.
TEST(TableModel, TurnsTheTableSoThatThePlayerSitsAtTheBottom) {
    const struct {
        PLAY_TYPE playType;
        int mySeat;
        std::array<int, kMaxSeats> screenSeats;
    } cases[] = {
        {PLAY_TYPE::ChangSha, 2, {2, 3, 0, 1}},
        {PLAY_TYPE::SanDingGuai, 1, {2, 0, 1, kNoSeat}},
        {PLAY_TYPE::TwoPlayer, 1, {1, 0, kNoSeat, kNoSeat}},
        {PLAY_TYPE::TwoPlayer, 3, {kNoSeat, kNoSeat, kNoSeat, kNoSeat}},
    };
    for (const auto& [playType, mySeat, screenSeats] : cases) {
        const TableModel& table = sitAt(playType, mySeat);
        for (int seat = 0; seat < kMaxSeats; ++seat) {
            EXPECT_EQ(table.getTopoSeat(seat), screenSeats[seat]);
            EXPECT_EQ(table.getRealSeat(screenSeats[seat]), screenSeats[seat] == kNoSeat ? kNoSeat : seat);
        }
    }
}

TEST(TableModel, AUserKeepsTheSeatOnlyWhileSeatedReadyOrPlaying) {
    TableModel& table = sitAt(PLAY_TYPE::ChangSha, 2);
    table.updateUserSeated(kOther, 3);
    table.updateUser(kOther, SEAT_STATE::Ready);
    EXPECT_EQ(table.getUserInTopoSeat(SEAT::Right), kOther);
    EXPECT_FALSE(table.isOnlyOneInPrivy());

    table.updateUser(kOther, SEAT_STATE::Joined);
    EXPECT_EQ(table.getFreeSeatCount(), 3);
    EXPECT_TRUE(table.isOnlyOneInPrivy());

    // Starting the game moves both users to Playing, also the one that fell back to Joined, but it
    // does not give that user a seat again.
    table.setGameState(TableModel::GameState::Playing);
    EXPECT_EQ(table.getUsersInStatus(SEAT_STATE::Playing), (std::vector{kMe, kOther}));
    EXPECT_EQ(table.getUserRealSeat(kOther), kNoSeat);

    table.deleteUser(kMe);
    EXPECT_EQ(table.getMyRealSeat(), kNoSeat);
    EXPECT_EQ(table.getUserState(kMe), SEAT_STATE::Unknown);
}

// Holds the journal by reference, so the string must outlive every channel that writes to it.
class RecordingChannel : public SocketChannel {
public:
    RecordingChannel(std::string& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}

    void attach() override { m_journal += "+" + m_name; }
    void detach() override { m_journal += "-" + m_name; }

private:
    std::string& m_journal;
    std::string m_name;
};

TEST(OnlineModel, HoldsOneGameChannelOfTheCurrentPlayType) {
    std::string journal;
    auto& online = model<OnlineModel>();
    online.setChannelFactory(ChannelKind::ChangShaGame, [&] { return make<RecordingChannel>(journal, "changsha"); });
    online.setChannelFactory(ChannelKind::TwoPlayerGame, [&] { return make<RecordingChannel>(journal, "two"); });
    online.setChannelFactory(ChannelKind::Horn, [&] { return make<RecordingChannel>(journal, "horn"); });

    online.createHornChannel();
    online.createGameChannel();
    const TableModel& table = sitAt(PLAY_TYPE::TwoPlayer, 0);
    online.createGameChannel();
    // The second call detaches the old game channel before it attaches the new one, and leaves the
    // horn alone.
    EXPECT_EQ(journal, "+horn+changsha-changsha+two");
    EXPECT_TRUE(online.isOnlineGame());
    // sitAt() had seated the player, so the empty list shows that opening a game channel clears
    // the table.
    EXPECT_TRUE(table.getUsers().empty());

    journal.clear();
    online.setDuelMatch(true);
    // Drops both channels and the duel flag but keeps the play type, as the last line checks.
    online.reset();
    EXPECT_EQ(journal, "-horn-two");
    EXPECT_FALSE(online.isOnlineGame());
    EXPECT_FALSE(online.getDuelMatch());
    EXPECT_EQ(online.getGameChannel<RecordingChannel>(), nullptr);
    EXPECT_EQ(online.getPlayType(), PLAY_TYPE::TwoPlayer);
}

}  // namespace
