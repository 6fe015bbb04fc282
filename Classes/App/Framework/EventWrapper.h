#pragma once

#include <map>
#include <string>

#include "App/Framework/Prelude.h"

// Lets an object hear events until it is destroyed. It keeps one listener per name: a second one replaces the first.
// A handler takes the event's payload, or nothing.
class EventWrapper {
public:
    EventWrapper() = default;
    EventWrapper(const EventWrapper&) = delete;
    EventWrapper& operator=(const EventWrapper&) = delete;
    virtual ~EventWrapper();

    template <class Payload, class Handler>
    void addEventListener(Event<Payload> event, Handler handler) {
        addEventListener(event.name, handlerOf(event, handler));
    }
    void addEventListener(std::string_view name, engine::EventHandler handler);

    template <class Payload>
    void removeEventListener(Event<Payload> event) {
        removeEventListener(event.name);
    }
    void removeEventListener(std::string_view name);
    void removeAllEventListeners();

protected:
    template <class Payload, class Callback>
    engine::EventHandler handlerOf(Event<Payload> event, Callback callback) {
        return engine::handlerOf(event, std::move(callback));
    }
    template <class Payload, class Owner, class... Arguments>
    engine::EventHandler handlerOf(Event<Payload> event, void (Owner::*method)(Arguments...)) {
        return engine::handlerOf(event, [self = static_cast<Owner*>(this), method](Arguments... arguments) {
            (self->*method)(std::forward<Arguments>(arguments)...);
        });
    }

private:
    std::map<std::string, engine::Subscription, std::less<>> m_subscriptions;
};
