#include "Engine/Core/Event.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Faults.h"
#include "Engine/Core/Immortal.h"

namespace engine {

namespace {

using Listeners = std::vector<std::shared_ptr<Subscription::Listener>>;

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The bus keeps every name that was ever listened to, so that a name's list stays where it is.
struct Bus : std::unordered_map<std::string, Listeners, NameHash, std::equal_to<>> {};

Listeners& listenersOf(std::string_view name) {
    auto& bus = immortal<Bus>();
    const auto found = bus.find(name);
    return found != bus.end() ? found->second : bus.try_emplace(std::string(name)).first->second;
}

}  // namespace

struct Subscription::Listener {
    EventHandler handler;
    Listeners* listeners;
    bool isListening = true;
};

bool EventData::expect(const std::type_info& expected) const {
    if (*type == expected) return true;
    Faults::report("event " + std::string(name) + " carries " + type->name() + ", not " + expected.name());
    return false;
}

Subscription::Subscription(std::string_view name, EventHandler handler)
    : m_listener(std::make_shared<Listener>(Listener{std::move(handler), &listenersOf(name)})) {
    m_listener->listeners->push_back(m_listener);
}

Subscription::~Subscription() {
    if (!m_listener) return;
    m_listener->isListening = false;
    std::erase(*m_listener->listeners, m_listener);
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
