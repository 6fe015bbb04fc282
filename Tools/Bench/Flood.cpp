#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "Net/Socket/MsgId.h"
#include "Net/Socket/Transport/Frame.h"
#include "Tools/Bench/GameProcess.h"
#include "Tools/Sandbox/Sandbox.h"

using namespace std::chrono_literals;

namespace {

constexpr int kFloodFrames = 100'000;
constexpr auto kLoggedIn = "ConnectProxy::OnACKUserLogin >>> result=0";
constexpr auto kPatience = 60s;
constexpr auto kSampleInterval = 5ms;

// The resident set of the game, read over and over on a thread of its own until it is stopped; the largest reading.
class ResidentPeak {
public:
    explicit ResidentPeak(const GameProcess& game)
        : m_thread([this, &game](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  m_peak = std::max(m_peak.load(), game.residentBytes());
                  std::this_thread::sleep_for(kSampleInterval);
              }
          }) {}

    std::size_t stop() {
        m_thread.request_stop();
        m_thread.join();
        return m_peak;
    }

private:
    std::atomic<std::size_t> m_peak = 0;
    std::jthread m_thread;
};

// The program itself in its hall, logged in to servers of the sandbox that run in real time, when the game server sends
// it 100,000 small frames at once: how much its resident set grows until it has logged in again, and how long that
// login takes from the moment the whole flood was handed to the line. The growth is read until then, or for a minute.
void FloodOfFrames(benchmark::State& state) {
    if (!hasDisplay()) return state.SkipWithError("no display: run under xvfb-run");
    for (auto _ : state) {
        sandbox::Sandbox servers;
        servers.switchOffStartUpPopUps();
        servers.game().runInRealTime();
        GameProcess game({"--server", servers.host()});
        if (!game.waitForLog(kLoggedIn, kPatience)) return state.SkipWithError("the game did not log in");
        std::this_thread::sleep_for(3s);

        std::string flood;
        for (int i = 0; i < kFloodFrames; ++i) flood += encodeFrame(MsgId::NTFRemainCount, "\x08\x01");
        const std::size_t before = game.residentBytes();
        ResidentPeak peak(game);
        servers.game().sendBytes(flood);
        const auto sent = std::chrono::steady_clock::now();
        const bool loggedIn = game.waitForLog(kLoggedIn, kPatience).has_value();
        const std::chrono::duration<double> toLogin = std::chrono::steady_clock::now() - sent;
        std::this_thread::sleep_for(1s);
        const std::size_t highest = peak.stop();
        if (!loggedIn) state.SetLabel("no login again within a minute");

        state.SetIterationTime(toLogin.count());
        state.counters["resident_before_MB"] = before / 1e6;
        state.counters["resident_growth_MB"] = (std::max(highest, before) - before) / 1e6;
        state.counters["seconds_to_login"] = toLogin.count();
    }
}
BENCHMARK(FloodOfFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
