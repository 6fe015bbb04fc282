#include "App/Framework/AppView.h"

#include "App/Framework/Mediator.h"

AppView* appView = nullptr;

AppView::AppView() {
    appView = this;
}

AppView::~AppView() {
    clear();
    clearMediator();
    Ref::collect();
    appView = nullptr;
}

void AppView::clear() {}

void AppView::registerMediator(const RefPtr<Mediator>& mediator) {
    if (!mediator || !m_mediators.try_emplace(mediator->getName(), mediator).second) return;
    mediator->addObserver();
    mediator->onRegister();
}

void AppView::registerMediator(const std::string& name) {
    if (m_createMediator && !getMediator(name)) registerMediator(m_createMediator(name));
}

Mediator* AppView::getMediator(const std::string& name) const {
    const auto found = m_mediators.find(name);
    return found == m_mediators.end() ? nullptr : found->second.get();
}

void AppView::removeMediator(const std::string& name) {
    if (const auto removed = m_mediators.extract(name)) removed.mapped()->retire();
}

void AppView::clearMediator() {
    while (!m_mediators.empty()) removeMediator(std::string(m_mediators.begin()->first));
}
