#include "Engine/Core/Event.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
// from blocks, and one that is freed serves the next listener. A block whose records are all free goes once a few
// others stand empty, so that many listeners that came and went leave nothing behind them.
class ListenerRecords {
public:
    Subscription::Listener* make(EventHandler handler, Listeners& listeners) {
        if (!m_roomy) addBlock();
        Block& block = *m_roomy;
        Slot* const slot = std::exchange(block.free, block.free->next);
        if (block.live++ == 0) --m_emptyBlocks;
        if (!block.free) unlink(block);
        return new (slot->bytes) Subscription::Listener{std::move(handler), &listeners};
    }

    void free(Subscription::Listener* listener) {
        // The handler may hold subscriptions of its own, which come back here as it goes.
        listener->~Listener();
        auto* const slot = reinterpret_cast<Slot*>(listener);
        Block& block = blockOf(slot);
        if (!block.free) link(block);
        slot->next = std::exchange(block.free, slot);
        if (--block.live > 0) return;
        if (++m_emptyBlocks <= kEmptyBlocksKept) return;
        --m_emptyBlocks;
        unlink(block);
        block.~Block();
        ::operator delete (&block, std::align_val_t{kBlockBytes});
    }

private:
    union Slot {
        Slot* next;
        alignas(Subscription::Listener) std::byte bytes[sizeof(Subscription::Listener)];
    };
    // A block is aligned to its size, so that a record's address tells its block.
    static constexpr std::size_t kBlockBytes = 16384;
    static constexpr std::size_t kEmptyBlocksKept = 4;
    struct Block {
        Slot* free = nullptr;
        std::size_t live = 0;
        // Among the blocks with free records.
        Block* previous = nullptr;
        Block* next = nullptr;
    };
    static constexpr std::size_t kFirstSlot = (sizeof(Block) + alignof(Slot) - 1) / alignof(Slot) * alignof(Slot);
    static constexpr std::size_t kSlotsInABlock = (kBlockBytes - kFirstSlot) / sizeof(Slot);

    static Block& blockOf(Slot* slot) {
        return *reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(slot) & ~(kBlockBytes - 1));
    }

    void link(Block& block) {
        block.previous = nullptr;
        block.next = m_roomy;
        if (m_roomy) m_roomy->previous = &block;
        m_roomy = &block;
    }
    void unlink(Block& block) {
        (block.previous ? block.previous->next : m_roomy) = block.next;
        if (block.next) block.next->previous = block.previous;
    }

    void addBlock() {
        auto* const memory = static_cast<std::byte*>(::operator new (kBlockBytes, std::align_val_t{kBlockBytes}));
        auto* const block = new (memory) Block;
        auto* const slots = reinterpret_cast<Slot*>(memory + kFirstSlot);
        for (std::size_t i = kSlotsInABlock; i-- > 0;) {
            slots[i].next = block->free;
            block->free = &slots[i];
        }
        ++m_emptyBlocks;
        link(*block);
    }

    Block* m_roomy = nullptr;
    std::size_t m_emptyBlocks = 0;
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

constexpr std::size_t kBucketsPerNameKept = 4;
constexpr std::size_t kBucketsKept = 1024;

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
    // Once many names have gone, their buckets go too; the lists of the names that stay do not move.
    if (bus.bucket_count() > kBucketsPerNameKept * bus.size() + kBucketsKept) bus.rehash(0);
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
