#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/WholeTable.h"

// A game in the empty scene, on which a test opens a WholeTable.
class TableFixture : public testing::Test {
protected:
    TableFixture() { game.enterEmptyScene(); }

    // The payloads of an event from now on.
    template <class Payload>
    std::vector<Payload>& heard(Event<Payload> event) {
        const auto payloads = std::make_shared<std::vector<Payload>>();
        m_listeners.emplace_back().addEventListener(event,
                                                    [payloads](const Payload& one) { payloads->push_back(one); });
        return *payloads;
    }

    engine::Vec2 placeOf(const std::string& caption) { return game.expect(caption)->getWorldBox().center(); }

    Driver game;

private:
    std::deque<EventWrapper> m_listeners;
};
