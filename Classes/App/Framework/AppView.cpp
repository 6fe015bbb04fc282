/*
 * Builds the numbered layers of the running scene and keeps the mediators by name. A mediator is
 * entered in the map before its start hooks run and taken out before it retires, so lookups made
 * from those calls see the matching state. The running scene has to exist when the view is
 * created.
 */
#include "App/Framework/AppView.h"

#include "App/Framework/Mediator.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Stage.h"

AppView* appView = nullptr;

AppView::AppView() {
    appView = this;
    initialize();
}

AppView::~AppView() {
    clear();
    clearMediator();
    Ref::collect();
    appView = nullptr;
}

void AppView::initialize() {
    for (int number = 1; number <= static_cast<int>(LAYER::Errors); ++number) {
        m_layers.push_back(engine::runningScene()->add(make<engine::Layer>(), {.tag = number}));
    }
}

engine::Node* AppView::getLayer(LAYER layer) const {
    // Layers count from 1. A value of 0 wraps round to a huge index, so the size check rejects it
    // too.
    const auto index = static_cast<std::size_t>(layer) - 1;
    return index < m_layers.size() ? m_layers[index].get() : nullptr;
}

void AppView::addTo(LAYER layer, engine::Node* node) {
    if (auto* parent = getLayer(layer)) parent->add(node);
}

void AppView::clear() {
    for (const auto& layer : m_layers) layer->removeAllChildren();
}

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
    // The extracted node holds a reference, which keeps the mediator alive until retire returns.
    if (const auto removed = m_mediators.extract(name)) removed.mapped()->retire();
}

// Starts from the first entry each time, so it stays valid if retiring one mediator removes
// others.
void AppView::clearMediator() {
    while (!m_mediators.empty()) removeMediator(std::string(m_mediators.begin()->first));
}
