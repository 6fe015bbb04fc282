#include "App/Framework/EventWrapper.h"

EventWrapper::~EventWrapper() = default;

void EventWrapper::addEventListener(std::string_view name, engine::EventHandler handler) {
    removeEventListener(name);
    m_subscriptions.try_emplace(std::string(name), name, std::move(handler));
}

void EventWrapper::removeEventListener(std::string_view name) {
    m_subscriptions.erase(std::string(name));
}

void EventWrapper::removeAllEventListeners() {
    m_subscriptions.clear();
}
