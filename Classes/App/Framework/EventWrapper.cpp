/*
 * Keeps an object's subscriptions by event name; erasing an entry ends its listening.
 */
#include "App/Framework/EventWrapper.h"

EventWrapper::~EventWrapper() = default;

void EventWrapper::addEventListener(std::string_view name, engine::EventHandler handler) {
    // try_emplace leaves an existing entry as it is, so the old one has to go first.
    removeEventListener(name);
    m_subscriptions.try_emplace(std::string(name), name, std::move(handler));
}

void EventWrapper::removeEventListener(std::string_view name) {
    if (const auto found = m_subscriptions.find(name); found != m_subscriptions.end()) m_subscriptions.erase(found);
}

void EventWrapper::removeAllEventListeners() {
    m_subscriptions.clear();
}
