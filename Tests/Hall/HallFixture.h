#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "App/Framework/AppModel.h"
#include "App/Framework/SceneStage.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Shared/Events/HallEvents.h"
#include "Tests/Support/Heard.h"
#include "Tools/Drive/Driver.h"
#include "UI/Kit.h"

// The hall after the start-up, logged in with the sandbox or logged out without a server.
template <Driver::Server server>
struct HallFixture : testing::Test {
    HallFixture() { game.enterHall(); }

    void waitFor(SCENE scene) {
        game.waitUntil([scene] { return currentScene() == scene; }, "the scene", 2);
    }
    bool hostWasAsked(const std::string& call) const { return std::ranges::count(game.host().calls(), call) > 0; }

    Driver game{{.server = server}};
};

using InHall = HallFixture<Driver::Server::Sandbox>;
using LoggedOut = HallFixture<Driver::Server::None>;
