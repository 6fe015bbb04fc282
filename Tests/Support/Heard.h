#pragma once

#include <vector>

#include "Engine/Core/Event.h"

// The payloads that an event has carried since this was made: `Heard rooms(EVT_COMMON_ENTER);`.
template <class Payload>
class Heard {
public:
    explicit Heard(engine::Event<Payload> event)
        : m_subscription(event.name, engine::handlerOf(event, [this](const Payload& value) { all.push_back(value); })) {
    }
    Heard(const Heard&) = delete;

    std::vector<Payload> all;

private:
    engine::Subscription m_subscription;
};

// How often the event of that name has been sent since this was made.
class Counted {
public:
    explicit Counted(std::string_view name) : m_subscription(name, [this](const engine::EventData&) { ++times; }) {}
    Counted(const Counted&) = delete;

    int times = 0;

private:
    engine::Subscription m_subscription;
};
