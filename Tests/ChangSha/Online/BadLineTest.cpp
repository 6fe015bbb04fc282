// Whole hands through the table's views while the line delays, splits and cuts what the server sends.

#include <cstdio>

#include "Result/ChangSha/CSResultLayer.h"
#include "Tests/ChangSha/Online/DealtHands.h"
#include "Tests/Support/Soak.h"

namespace {

constexpr double kMostDelay = 1;
// The dealer deals this long after the last ready.
constexpr float kTimeToDeal = 3;

struct OnABadLine : DealtHands {
    // A new seed for every round, since the player comes back on a sound line after his table was closed.
    static sandbox::LineFaults faults(int round) {
        return {.seed = 17u + static_cast<unsigned>(round),
                .mostDelay = kMostDelay,
                .mostPieceSize = 16,
                .cutChance = 0.01,
                .calmAfterCut = 3};
    }

    std::size_t rejoins() { return server().received<REQRejoinGame>(MsgId::REQRejoinGame).size(); }

    // Once the player's turn has come after a rejoin, the client has had the time to catch up with the dealer, unless
    // the line was lost meanwhile: then what was on its way is lost with it, and the client waits offline, perhaps for
    // seconds, for the reconnect whose rejoin brings the table back. Nor may the dealer have moved for the player
    // meanwhile, as it does for one who was away long enough to be left to it.
    void compareAfterRejoins() {
        if (rejoins() == m_compared || !isMyTurn() || !isOnline()) return;
        const auto lineBefore = line();
        const auto dealtBefore = dealt();
        game.wait(kMostDelay + 0.5f);
        if (!isMyTurn() || line() != lineBefore || dealt() != dealtBefore || !isOnline()) return;
        SCOPED_TRACE(engine::format("after rejoin %zu", m_rejoinsBefore + rejoins()));
        expectTheDealersTable();
        m_compared = rejoins();
        ++m_comparisons;
    }

    // Changes with every move that the player makes or that is made for him.
    std::pair<int, std::vector<int>> dealt() const {
        return {table->hand()->wallSize(), table->hand()->tilesOf(kMe).hand};
    }

    static bool isOnline() { return model<RemoteModel>().getIsOnline(); }

    // Changes with every new connection and every rejoin.
    std::pair<int, std::size_t> line() { return {server().connectionsAccepted(), rejoins()}; }

    // Forgets what the server has heard, which would grow hand by hand.
    void nextHand() {
        m_rejoinsBefore += rejoins();
        m_compared = 0;
        server().clearReceived();
    }

    bool isClosed() { return game.sees(kClosed); }

    // The table is closed when the line is cut where no rejoin can follow: between hands, or before the answer to the
    // ready came. The player enters the room again, once the hand that he may have left has ended.
    void comeBackIfClosed() {
        if (!isClosed()) return;
        ++m_closedTables;
        server().setLineFaults({});
        game.tap("确 定");
        game.waitUntil([] { return currentScene() == SCENE::Hall; }, "the hall");
        game.wait(kTimeToDeal);
        game.waitUntil([&] { return !game.sandbox().world()->me().playing; }, "the end of the hand left", 1200);
        OnlineTable(game).sitDown();
        server().setLineFaults(faults(m_closedTables));
    }

    // While the line is down, the overlay of the reconnect covers the result and takes the tap, so the player taps
    // once it has gone.
    void startHand() {
        game.waitUntil([&] { return isClosed() || isOnline(); }, "the line back");
        if (!isClosed()) game.tap("再来一局");
        game.waitUntil([&] { return isClosed() || (table.operator->() && table->isPlaying()); }, "a hand");
    }

    void playToResult() {
        table.playUntil(
            [&] {
                comeBackIfClosed();
                compareAfterRejoins();
                return !game.shown<CSResultLayer>().empty();
            },
            "the result");
    }

    static constexpr auto kClosed = "哎呀，掉线啦，赶紧重进游戏吧！";
    int m_closedTables = 0;
    std::size_t m_compared = 0;
    std::size_t m_rejoinsBefore = 0;
    int m_comparisons = 0;
};

TEST_F(OnABadLine, EveryHandReachesItsResultAndEveryRejoinFindsTheDealersTable) {
    server().setLineFaults(faults(0));
    int hands = 0;
    for (SeededRounds round("hands", {.usually = 3, .soakingAtLeast = 30}); round.next();) {
        const int hand = hands++;
        game.sandbox().world()->me().money = 100'000;
        if (hand > 0) startHand();
        playToResult();
        game.wait(6);
        if (HasFailure()) break;
        nextHand();
    }
    std::printf("%d hands, %zu rejoins, %d tables compared, %d tables closed\n", hands, m_rejoinsBefore, m_comparisons,
                m_closedTables);
    EXPECT_GT(m_comparisons, 0) << "no rejoin came before the player's turn";
}

}  // namespace
