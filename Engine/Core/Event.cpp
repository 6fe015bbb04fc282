#include "Engine/Core/Event.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/Faults.h"
#include "Engine/Core/Immortal.h"

namespace engine {

namespace {
struct Listeners;
}  // namespace

struct Subscription::Listener {
    EventHandler handler;
    Listeners* listeners;
};

namespace {

// The listeners of one name in the order they came. While the name is delivered, a listener that goes leaves a hole,
// so that the places of those still to hear stay put; the holes are closed once its last delivery ends.
struct Listeners {
    std::vector<Subscription::Listener*> inOrder;
    int deliveries = 0;
    bool hasHoles = false;
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The bus keeps every name that was ever listened to, so that a name's list stays where it is.
struct Bus : std::unordered_map<std::string, Listeners, NameHash, std::equal_to<>> {};

// A listener that goes during a delivery may be the one running; it is freed once every delivery has ended.
struct Departed {
    int deliveries = 0;
    std::vector<std::unique_ptr<Subscription::Listener>> listeners;
};

Listeners& listenersOf(std::string_view name) {
    auto& bus = immortal<Bus>();
    const auto found = bus.find(name);
    return found != bus.end() ? found->second : bus.try_emplace(std::string(name)).first->second;
}

// Counts a delivery of one name while it lasts, a handler that throws included.
class Delivery {
public:
    explicit Delivery(Listeners& listeners) : m_listeners(listeners) {
        ++m_listeners.deliveries;
        ++immortal<Departed>().deliveries;
    }
    ~Delivery() {
        if (--m_listeners.deliveries == 0 && std::exchange(m_listeners.hasHoles, false))
            std::erase(m_listeners.inOrder, nullptr);
        auto& departed = immortal<Departed>();
        if (--departed.deliveries > 0) return;
        // A handler freed here may hold subscriptions of its own, which then go at once.
        std::vector<std::unique_ptr<Subscription::Listener>> freed;
        freed.swap(departed.listeners);
    }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

private:
    Listeners& m_listeners;
};

}  // namespace

bool EventData::expect(const std::type_info& expected) const {
    if (*type == expected) return true;
    Faults::report("event " + std::string(name) + " carries " + type->name() + ", not " + expected.name());
    return false;
}

Subscription::Subscription(std::string_view name, EventHandler handler)
    : m_listener(std::make_unique<Listener>(Listener{std::move(handler), &listenersOf(name)})) {
    m_listener->listeners->inOrder.push_back(m_listener.get());
}

Subscription::Subscription(Subscription&&) noexcept = default;

Subscription::~Subscription() {
    if (!m_listener) return;
    Listeners& listeners = *m_listener->listeners;
    const auto place = std::ranges::find(listeners.inOrder, m_listener.get());
    if (listeners.deliveries > 0) {
        *place = nullptr;
        listeners.hasHoles = true;
    } else {
        listeners.inOrder.erase(place);
    }
    auto& departed = immortal<Departed>();
    if (departed.deliveries > 0) departed.listeners.push_back(std::move(m_listener));
}

void deliver(const EventData& data) {
    auto& bus = immortal<Bus>();
    const auto found = bus.find(data.name);
    if (found == bus.end()) return;

    const Delivery delivery(found->second);
    const auto& inOrder = found->second.inOrder;
    // Those that come during the delivery first hear the next one.
    for (std::size_t i = 0, count = inOrder.size(); i < count; ++i) {
        if (auto* listener = inOrder[i]) listener->handler(data);
    }
}

}  // namespace engine
