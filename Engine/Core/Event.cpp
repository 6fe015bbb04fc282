#include "Engine/Core/Event.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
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
    // The bus's own copy, which lives as long as this.
    std::string_view name;
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The names listened for now, each with its list, which stays where it is while the name is held. A name goes with its
// last listener, or, where that goes during a delivery of the name, once the delivery ends.
struct Bus : std::unordered_map<std::string, Listeners, NameHash, std::equal_to<>> {};

// Where the listeners' records live. A table adds hundreds of listeners in the frame that opens it, so the records come
// from blocks kept for the whole run, and one that is freed serves the next listener.
class ListenerRecords {
public:
    Subscription::Listener* make(EventHandler handler, Listeners& listeners) {
        if (!m_free) addBlock();
        Slot* const slot = std::exchange(m_free, m_free->next);
        return new (slot->bytes) Subscription::Listener{std::move(handler), &listeners};
    }

    void free(Subscription::Listener* listener) {
        // The handler may hold subscriptions of its own, which come back here as it goes.
        listener->~Listener();
        auto* const slot = reinterpret_cast<Slot*>(listener);
        slot->next = m_free;
        m_free = slot;
    }

private:
    union Slot {
        Slot* next;
        alignas(Subscription::Listener) std::byte bytes[sizeof(Subscription::Listener)];
    };
    static constexpr std::size_t kSlotsInABlock = 256;

    void addBlock() {
        auto& block = m_blocks.emplace_back(std::make_unique<Slot[]>(kSlotsInABlock));
        for (std::size_t i = kSlotsInABlock; i-- > 0;) {
            block[i].next = m_free;
            m_free = &block[i];
        }
    }

    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    Slot* m_free = nullptr;
};

// A listener that goes during a delivery may be the one running; it is freed once every delivery has ended.
struct Departed {
    int deliveries = 0;
    std::vector<Subscription::Listener*> listeners;
};

// The places of names that went lately, for names that come: a screen that closes lets go of names as the next one
// listens for its own, and a place taken again spares their allocations. A few short names with short lists only.
struct SparePlaces : std::vector<Bus::node_type> {};
constexpr std::size_t kSparePlaces = 64;
constexpr std::size_t kLongestSpareName = 64;
constexpr std::size_t kLongestSpareList = 32;

Listeners& listenersOf(std::string_view name) {
    auto& bus = immortal<Bus>();
    if (const auto found = bus.find(name); found != bus.end()) return found->second;
    auto& spare = immortal<SparePlaces>();
    auto& added = [&]() -> Bus::value_type& {
        if (spare.empty() || name.size() > kLongestSpareName) return *bus.try_emplace(std::string(name)).first;
        auto place = std::move(spare.back());
        spare.pop_back();
        place.key().assign(name);
        return *bus.insert(std::move(place)).position;
    }();
    added.second.name = added.first;
    return added.second;
}

// Lets go of the name once nothing listens for it and no delivery of it runs.
void forgetIfUnheard(Listeners& listeners) {
    if (listeners.deliveries > 0 || !listeners.inOrder.empty()) return;
    auto& bus = immortal<Bus>();
    auto place = bus.extract(bus.find(listeners.name));
    auto& spare = immortal<SparePlaces>();
    if (spare.size() < kSparePlaces && place.key().capacity() <= kLongestSpareName &&
        place.mapped().inOrder.capacity() <= kLongestSpareList) {
        place.mapped().hasHoles = false;
        place.mapped().name = {};
        spare.push_back(std::move(place));
    }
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
        forgetIfUnheard(m_listeners);
        auto& departed = immortal<Departed>();
        if (--departed.deliveries > 0) return;
        // A handler freed here may hold subscriptions of its own, which then go at once.
        std::vector<Subscription::Listener*> freed;
        freed.swap(departed.listeners);
        for (auto* listener : freed) immortal<ListenerRecords>().free(listener);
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
    : m_listener(immortal<ListenerRecords>().make(std::move(handler), listenersOf(name))) {
    m_listener->listeners->inOrder.push_back(m_listener);
}

std::string_view Subscription::name() const {
    return m_listener ? m_listener->listeners->name : std::string_view();
}

std::size_t eventNamesHeld() {
    return immortal<Bus>().size();
}

Subscription::Subscription(Subscription&& other) noexcept : m_listener(std::exchange(other.m_listener, nullptr)) {}

Subscription::~Subscription() {
    if (!m_listener) return;
    Listeners& listeners = *m_listener->listeners;
    const auto place = std::ranges::find(listeners.inOrder, m_listener);
    if (listeners.deliveries > 0) {
        *place = nullptr;
        listeners.hasHoles = true;
    } else {
        listeners.inOrder.erase(place);
        forgetIfUnheard(listeners);
    }
    auto& departed = immortal<Departed>();
    if (departed.deliveries > 0) {
        departed.listeners.push_back(m_listener);
    } else {
        immortal<ListenerRecords>().free(m_listener);
    }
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
