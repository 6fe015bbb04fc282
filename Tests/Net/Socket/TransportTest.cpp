#include "Net/Socket/Transport/CCAsyncSocketX.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

#include "Tools/Sandbox/Socket/Listener.h"

namespace {

// A connection that only sends.
class SendingLine : public CCAsyncSocketX {
public:
    ~SendingLine() override { Close(); }

private:
    void OnConnected(bool) override {}
    bool OnReceive(CRoundDataBuff&) override { return true; }
    void OnClose() override {}
};

template <class Condition>
bool comesWithin(std::chrono::seconds limit, Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// A peer that takes the connection and never reads from it, until a send gives up.
TEST(Transport, CountsAsSentOnlyTheBytesOfSendsThatWentOut) {
    sandbox::Listener listener(0);
    constexpr int kSmallBuffer = 4096;
    setsockopt(listener.handle(), SOL_SOCKET, SO_RCVBUF, &kSmallBuffer, sizeof kSmallBuffer);
    SendingLine line;
    line.Connect("127.0.0.1", listener.port());
    std::optional<sandbox::Listener::Arrival> peer;
    ASSERT_TRUE(comesWithin(std::chrono::seconds(5), [&] {
        if (!peer) peer = listener.accept();
        return peer && line.GetState() == LinkState::Connected;
    }));

    const std::string chunk(64 * 1024, 'x');
    std::uint64_t sent = 0;
    int failed = 0;
    for (int i = 0; i < 4096 && failed == 0; ++i) {
        const int result = line.Send(chunk);
        result < 0 ? ++failed : sent += static_cast<std::uint64_t>(result);
    }
    ASSERT_EQ(failed, 1) << "the peer never stopped taking bytes";
    EXPECT_EQ(line.GetStatus().bytesSent, sent);
}

}  // namespace
