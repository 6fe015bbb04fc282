/*
 * Gives shop tests a running game, the server it talks to and short ways to read the client's
 * models. The balances and prop counts come from the client, so a test that wants the server's
 * view must ask the sandbox's world instead.
 */
#pragma once

#include <gtest/gtest.h>

#include "App/Model/UserModel.h"
#include "Engine/Core/Log.h"
#include "Shop/Model/PropModel.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"
#include "UI/Overlays/Waiting.h"
#include "Welfare/Rewards/GetAwardsAction.h"

using sandbox::Json;
using sandbox::Reply;

// A game against the sandbox, with its log kept. A test sets the newcomer up and then enters the hall.
class ShopFixture : public testing::Test {
protected:
    // The sink writes into the log string through this object, so the string is declared before
    // the saved sink, and the destructor puts the old sink back before any member goes.
    ShopFixture() : m_oldSink(engine::Log::setSink([this](std::string_view line) { logged += line; })) {}
    ~ShopFixture() override { engine::Log::setSink(m_oldSink); }

    void enterHall() {
        game.enterHall();
        // Request counts start from zero here, so those made while entering do not count.
        web().forgetRequests();
    }

    sandbox::WebServer& web() { return game.sandbox().web(); }
    void succeedWith(const std::string& path, const Json& members) {
        web().script(path, {Reply::json(Json(members).with({{"code", 0}}))});
    }
    // The variables of the latest request, once there is one.
    sandbox::Request sent(const std::string& path) {
        game.waitUntil([&] { return web().count(path) > 0; }, path, 5);
        // Leaves time for the answer to reach the models: callers read balances right after this
        // returns.
        game.wait(0.5f);
        return web().requests(path).back();
    }

    void closeRewardPopUp() {
        game.waitUntil([&] { return !game.shown<GetAwardsAction>().empty(); }, "the reward pop-up", 5);
        game.wait(1);
        game.tap(Vec2{20, 20});
    }

    static Money beans() { return model<UserModel>().getMyGameInfo().money; }
    static Money coins() { return model<UserModel>().getMyUserInfo().coin; }
    static int held(int propId) { return model<PropModel>().getPropNum(propId); }

    std::string logged;
    Driver game{{.server = Driver::Server::Sandbox}};

private:
    engine::Log::Sink m_oldSink;
};
