#pragma once

#include "App/Framework/Controller.h"

// Routes each event name to the one controller that owns it: the last one registered with that name.
class ControllerManager : private EventWrapper {
public:
    void initialize(const std::vector<std::function<RefPtr<Controller>()>>& factories);
    void registerController(const RefPtr<Controller>& controller);

private:
    void mapController(const std::string& name, const RefPtr<Controller>& controller);
    void onEventReceived(const engine::EventData& data);

    std::map<std::string, RefPtr<Controller>, std::less<>> m_controllers;
};
