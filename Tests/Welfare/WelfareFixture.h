#pragma once

#include <gtest/gtest.h>

#include "App/Framework/View.h"
#include "App/Model/UserModel.h"
#include "Shared/Events/PopQueueEvents.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"
#include "UI/Overlays/Waiting.h"
#include "Welfare/Rewards/GetAwardsAction.h"

using sandbox::Json;
using sandbox::Reply;

// A logged-in player in a quiet hall.
class WelfareTest : public testing::Test {
protected:
    static constexpr auto kCloseButton = "button/btn_x.png";

    void SetUp() override {
        game.enterHall();
        dispatchEvent(NTF_CLEAR_POP_QUEUE);
        web().forgetRequests();
    }

    sandbox::WebServer& web() { return game.sandbox().web(); }
    static Money beans() { return model<UserModel>().getMyGameInfo().money; }
    Money beansOnServer() { return static_cast<Money>(game.sandbox().world()->me().money); }

    template <class View>
    std::size_t countShown() const {
        return game.shown<View>().size();
    }
    template <class View>
    void expectShown() {
        game.waitUntil([this] { return countShown<View>() == 1; }, typeid(View).name());
    }

    // The captions of the reward pop-up, which is then tapped away.
    std::string takeAward() {
        expectShown<GetAwardsAction>();
        const std::string captions = captionsOf(*GetAwardsAction::getInstance());
        game.tap(Vec2{20, 360});
        return captions;
    }

    // The texts below a node, in drawing order, each followed by a bar.
    static std::string captionsOf(const Node& node) {
        std::string captions = dynamic_cast<const Label*>(&node) ? node.getCaption() + "|" : "";
        for (const auto& child : node.getChildren()) captions += captionsOf(*child);
        return captions;
    }

    Driver game{{.server = Driver::Server::Sandbox}};
};

// Keeps the payloads of an event.
template <class Payload>
struct Heard : std::vector<Payload>, EventWrapper {
    explicit Heard(Event<Payload> event) {
        addEventListener(event, [this](const Payload& payload) { this->push_back(payload); });
    }
};

// Counts the sendings of an event.
struct Counter : EventWrapper {
    template <class Payload>
    explicit Counter(Event<Payload> event) {
        addEventListener(event, [this] { ++count; });
    }
    int count = 0;
};
