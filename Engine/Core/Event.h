#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

// The name of an event together with the type of what it carries.
template <class Payload = void>
struct Event {
    std::string_view name;
};

// An event on its way. The payload belongs to the sender and is valid only during the delivery.
struct EventData {
    std::string_view name;
    const std::type_info* type = &typeid(void);
    const void* payload = nullptr;

    // Reports a fault when the sender declared the event with another payload.
    bool expect(const std::type_info& expected) const;
};

using EventHandler = std::function<void(const EventData&)>;

// Wraps a callback, which takes the event's payload or nothing, so that it never sees a payload of another type.
template <class Payload, class Callback>
EventHandler handlerOf(Event<Payload>, Callback callback) {
    return [callback = std::move(callback)](const EventData& data) {
        if constexpr (std::is_invocable_v<const Callback&>) {
            callback();
        } else {
            static_assert(std::is_invocable_v<const Callback&, const Payload&>, "the event carries another payload");
            if (data.expect(typeid(Payload))) callback(*static_cast<const Payload*>(data.payload));
        }
    };
}

// Hears one event name until it is destroyed. It may be made or destroyed during a delivery: a new one first hears the
// next send, a destroyed one hears no more.
class Subscription {
public:
    Subscription(std::string_view name, EventHandler handler);
    Subscription(Subscription&&) noexcept;
    Subscription& operator=(Subscription&&) = delete;
    ~Subscription();

    // The bus's copy of the name, which stays where it is while this listens.
    std::string_view name() const;

    struct Listener;

private:
    Listener* m_listener;
};

// Calls every listener of the name before it returns. Main thread only.
void deliver(const EventData& data);
// How many names are listened for now.
std::size_t eventNamesHeld();

inline void dispatchEvent(Event<> event) {
    deliver({event.name});
}

template <class Payload>
void dispatchEvent(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
    deliver({event.name, &typeid(Payload), std::addressof(payload)});
}

}  // namespace engine
