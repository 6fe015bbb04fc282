/*
 * Builds the controllers from their factories and listens to the events they name, passing each
 * one on through a lookup by name.
 */
#include "App/Framework/ControllerManager.h"

void ControllerManager::initialize(const std::vector<std::function<RefPtr<Controller>()>>& factories) {
    for (const auto& create : factories) registerController(create());
}

void ControllerManager::registerController(const RefPtr<Controller>& controller) {
    if (!controller) return;
    for (const auto& name : controller->getEventNames()) mapController(name, controller);
}

void ControllerManager::mapController(const std::string& name, const RefPtr<Controller>& controller) {
    m_controllers[name] = controller;
    // A name mapped twice still has one listener, as addEventListener replaces the earlier one, so
    // the event runs once.
    addEventListener(name, [this](const engine::EventData& data) { onEventReceived(data); });
}

void ControllerManager::onEventReceived(const engine::EventData& data) {
    if (const auto found = m_controllers.find(data.name); found != m_controllers.end()) found->second->execute(data);
}
