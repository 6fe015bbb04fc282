#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "Account/Model/RemoteModel.h"
#include "App/Config/Deployment.h"
#include "App/Framework/AppModel.h"
#include "Tools/Drive/Driver.h"
#include "Tools/RealTime.h"
#include "Tools/Sandbox/Sandbox.h"

using namespace std::chrono_literals;

namespace {

// The driver's game against servers that run in real time, as `zozi-drive --server` plays against a sandbox program:
// the game server here reads nothing for a while, as a distant or busy one may take long to answer the login. The
// stepped frames would pass the game's limit of ten seconds long before that; the driver gives the line real time.
TEST(ServerOfItsOwn, IsGivenRealTimeToAnswerTheLoginWhileTheDriverStepsItsClock) {
    sandbox::Sandbox servers;
    servers.switchOffStartUpPopUps();
    servers.game().setReading(false);
    servers.game().runInRealTime();
    config::overrideServerHosts(servers.host());

    constexpr auto kSilence = 1500ms;
    const auto began = std::chrono::steady_clock::now();
    const std::jthread readsLater([&](const std::stop_token& stop) {
        for (auto end = began + kSilence; !stop.stop_requested() && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(10ms);
        servers.game().setReading(true);
    });

    Driver game({.server = Driver::Server::AsConfigured});
    game.waitUntil([] { return model<RemoteModel>().getIsOnline(); }, "the login", 30);
    EXPECT_EQ(servers.game().connectionsAccepted(), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - began, kSilence);

    // Once the line is answered the frames go on at the driver's pace again: the game's thread does not sleep through
    // their real time, however long a loaded machine or a slower build takes to step them.
    const auto answered = std::chrono::steady_clock::now();
    const auto awake = timeAwake();
    game.wait(5);
    EXPECT_LT(std::chrono::steady_clock::now() - answered - (timeAwake() - awake), 2500ms);
    EXPECT_TRUE(model<RemoteModel>().getIsOnline());
    EXPECT_EQ(servers.game().connectionsAccepted(), 1);
}

}  // namespace
