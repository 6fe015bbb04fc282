/*
 * Takes a player through to the hall of a sandbox server and lets a test look at both ends of the
 * line. Requests are read back from the server, state from the game's models. A test that leaves a
 * table can end with expectHall, which waits for the scene and then checks that no online game or
 * wait is left.
 */
#pragma once

#include <gtest/gtest.h>

#include "Account/Model/RemoteModel.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "ChangSha/Model/CSGameModel.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Hand/DeckBase.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Tests/Support/Wires.h"
#include "Tools/Drive/OnlineTable.h"
#include "Tools/Sandbox/Sandbox.h"
#include "UI/Overlays/Waiting.h"

using sandbox::Tiles;
using sandbox::Token;

// A logged-in player in the hall.
struct OnlineFixture : testing::Test {
    // The neighbours are one seat down and one up without wrapping, so kMySeat must be neither the
    // first nor the last seat.
    static constexpr int kMe = OnlineTable::kMySeat;
    static constexpr int kLeft = kMe - 1;
    static constexpr int kRight = kMe + 1;

    explicit OnlineFixture(sandbox::Wire wire = sandbox::Wire::Whole)
        : game({.server = Driver::Server::Sandbox, .sandboxWire = wire}) {
        game.enterHall();
    }

    template <class Request>
    std::vector<Request> sent(MsgId id) {
        // A request just made needs a moment to reach the server before it is read back.
        game.wait(0.1f);
        return server().received<Request>(id);
    }
    sandbox::GameServer& server() { return game.sandbox().game(); }
    static CSGameModel& state() { return model<CSGameModel>(); }

    void tapFunction(const std::string& button) {
        game.tap("btn_function_arrow");
        game.tap(button);
    }
    void expectHall() {
        game.waitUntil([] { return currentScene() == SCENE::Hall; }, "the hall");
        EXPECT_FALSE(model<OnlineModel>().isOnlineGame());
        EXPECT_EQ(model<RemoteModel>().getOnlineState(), OnlineState::None);
        EXPECT_FALSE(isWaiting());
    }

    Driver game{{.server = Driver::Server::Sandbox}};
};
