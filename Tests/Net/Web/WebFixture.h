/*
 * Gives each test a real `WebManager` talking to a private sandbox, and turns its callback
 * commands into plain calls. `ask` works out the result type from the operation's callback, and
 * `await` sends, then lets `runUntil` step frames until the answer is in. `parse` goes the same
 * way after scripting the body the server will send.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <tuple>

#include "App/Config/Deployment.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/MainQueue.h"
#include "Net/Web/Results/AccountResults.h"
#include "Net/Web/WebManager.h"
#include "Tools/Sandbox/Sandbox.h"

// The real client, pointed at a sandbox of its own.
class WebFixture : public testing::Test {
protected:
    using Reply = sandbox::Reply;

    WebFixture() {
        servers.world()->newcomer = sandbox::seasonedPlayer();
        config::overrideServerHosts(servers.host());
        web.initialize("device-1");
    }

    // Steps frames, giving transfers their time, until the condition holds.
    static void runUntil(const std::function<bool()>& isDone) {
        // An upper bound, so a callback that never comes fails the test instead of looping
        // forever.
        constexpr int kMostFrames = 600;
        for (int frame = 0; frame < kMostFrames && !isDone(); ++frame) {
            engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
            engine::stepFrame();
        }
        // A failed ASSERT leaves only this function and the caller goes on, which is why `await`
        // falls back to a default `Result`.
        ASSERT_TRUE(isDone());
    }

    // The result that `send(callback)` leads to.
    template <class Result>
    static Result await(const auto& send) {
        // Shared with the callback, so an answer arriving after `await` has returned still writes
        // to live memory.
        const auto answer = std::make_shared<std::optional<Result>>();
        send([answer](const Result& result) {
            EXPECT_FALSE(answer->has_value()) << "answered twice";
            *answer = result;
        });
        EXPECT_FALSE(answer->has_value()) << "answered before the call returned";
        runUntil([&] { return answer->has_value(); });
        return answer->value_or(Result());
    }

    // Runs one command to its end: `ask(&WebManager::doPropBuy, "prop_1010", 2)`.
    template <class... Parameters>
    auto ask(bool (WebManager::*operation)(Parameters...), const auto&... arguments) {
        using Callback = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
        return await<decltype(resultOf(Callback()))>([&](auto callback) { (web.*operation)(arguments..., callback); });
    }

    // The same, with the server answering this text.
    auto parse(const std::string& body, auto operation, const auto&... arguments) {
        server().script(sandbox::WebServer::kAnyPath, {Reply::body(body)});
        return ask(operation, arguments...);
    }

    LoginResult logIn() { return ask(&WebManager::doGuestLogin); }
    sandbox::WebServer& server() { return servers.web(); }

    // Declared before `web`, so the sandbox is up before the client exists and is destroyed after
    // it.
    sandbox::Sandbox servers;
    WebManager web;

private:
    // Used only inside `decltype`, so it needs no body; it draws `Result` out of the callback
    // type.
    template <class Result>
    static Result resultOf(WebCallback<Result>);
};
