#include "Net/Socket/Transport/CCAsyncSocketX.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include "Engine/Core/Clock.h"
#include "Net/Socket/Transport/CCSocketX.h"
#include "Tools/RealTime.h"
#include "Tools/Sandbox/Socket/Listener.h"

namespace {

// A connection that only sends.
class SendingLine : public CCAsyncSocketX {
public:
    ~SendingLine() override { Close(); }

    std::atomic<int> closes = 0;

private:
    void OnConnected(bool) override {}
    bool OnReceive(CRoundDataBuff&) override { return true; }
    void OnClose() override { ++closes; }
};

template <class Condition>
bool comesWithin(std::chrono::milliseconds limit, Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// A peer on loopback that takes the connection and reads nothing until it is told to.
class PeerThatDoesNotRead : public testing::Test {
protected:
    void SetUp() override {
        constexpr int kSmallBuffer = 4096;
        setsockopt(listener.handle(), SOL_SOCKET, SO_RCVBUF, &kSmallBuffer, sizeof kSmallBuffer);
        line.Connect("127.0.0.1", listener.port());
        ASSERT_TRUE(comesWithin(scaledToTheMachine(std::chrono::seconds(5)), [&] {
            if (!peer) peer = listener.accept();
            return peer && line.GetState() == LinkState::Connected;
        }));
    }

    // Seeded chunks of 60 KB until the line refuses one; what it took, in order.
    std::string sendUntilRefused() {
        std::mt19937 random(17);
        std::string taken;
        for (int sends = 0; sends < 1000; ++sends) {
            std::string chunk(60 * 1024, '\0');
            for (char& byte : chunk) byte = static_cast<char>(random());
            const int result = line.Send(chunk);
            if (result < 0) return taken;
            EXPECT_EQ(result, static_cast<int>(chunk.size()));
            taken += chunk;
        }
        ADD_FAILURE() << "the line never refused a send";
        return taken;
    }

    std::string readFromPeer(std::size_t count) {
        std::string read;
        std::array<char, 65536> chunk;
        comesWithin(scaledToTheMachine(std::chrono::seconds(10)), [&] {
            if (peer->socket.Wait(false, -1, std::chrono::milliseconds(100)).readable) {
                const int got = peer->socket.Recv(chunk);
                if (got > 0) read.append(chunk.data(), static_cast<std::size_t>(got));
            }
            return read.size() >= count;
        });
        return read;
    }

    sandbox::Listener listener{0};
    SendingLine line;
    std::optional<sandbox::Listener::Arrival> peer;
};

// Sends never wait for the peer: what it does not take waits in the line's queue, and past its bound a send is refused
// whole while the line stays open. Once the peer reads, every byte arrives, in the order sent.
TEST_F(PeerThatDoesNotRead, SendsWaitInOrderUpToTheBoundAndGoOnceItReads) {
    const std::string taken = sendUntilRefused();
    const LinkStatus full = line.GetStatus();
    EXPECT_EQ(full.state, LinkState::Connected);
    EXPECT_GT(full.bytesQueued + 60 * 1024, CCAsyncSocketX::kMostBytesQueued);
    EXPECT_EQ(full.bytesSent + full.bytesQueued, taken.size());

    EXPECT_TRUE(readFromPeer(taken.size()) == taken) << "every byte, in order";
    EXPECT_EQ(line.GetStatus().bytesSent, taken.size());
    EXPECT_EQ(line.GetStatus().bytesQueued, 0U);
    EXPECT_EQ(line.closes, 0);
}

// A peer that takes nothing for the time-out, in game time, has its line cut. The system may still take a few bytes
// after the queue is full, so game time goes on in steps until nothing has gone for that long.
TEST_F(PeerThatDoesNotRead, TakingNothingForTheTimeoutCutsTheLine) {
    sendUntilRefused();
    ASSERT_EQ(line.GetState(), LinkState::Connected);
    double waited = 0;
    while (line.closes == 0 && waited < 10 * CCAsyncSocketX::kSendTimeout) {
        engine::Clock::advance(0.5);
        waited += 0.5;
        comesWithin(std::chrono::milliseconds(300), [&] { return line.closes == 1; });
    }
    EXPECT_EQ(line.closes, 1);
    EXPECT_GE(waited, CCAsyncSocketX::kSendTimeout);
    EXPECT_EQ(line.GetState(), LinkState::Idle);
}

}  // namespace
