#include "Engine/Core/Event.h"

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Faults.h"
#include "Engine/Core/Immortal.h"

namespace engine {

struct Subscription::Listener {
    std::string name;
    EventHandler handler;
    bool isListening = true;
};

namespace {

struct Bus : std::map<std::string, std::vector<std::shared_ptr<Subscription::Listener>>, std::less<>> {};

}  // namespace

bool EventData::expect(const std::type_info& expected) const {
    if (*type == expected) return true;
    Faults::report("event " + std::string(name) + " carries " + type->name() + ", not " + expected.name());
    return false;
}

Subscription::Subscription(std::string_view name, EventHandler handler)
    : m_listener(std::make_shared<Listener>(Listener{std::string(name), std::move(handler)})) {
    immortal<Bus>()[m_listener->name].push_back(m_listener);
}

Subscription::~Subscription() {
    if (!m_listener) return;
    m_listener->isListening = false;
    std::erase(immortal<Bus>()[m_listener->name], m_listener);
}

void deliver(const EventData& data) {
    const auto& bus = immortal<Bus>();
    const auto found = bus.find(data.name);
    if (found == bus.end()) return;

    const auto listeners = found->second;
    for (const auto& listener : listeners) {
        if (listener->isListening) listener->handler(data);
    }
}

}  // namespace engine
