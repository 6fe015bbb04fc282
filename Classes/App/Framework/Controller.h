#pragma once

#include "App/Framework/App.h"
#include "App/Framework/AppModel.h"
#include "App/Framework/EventTable.h"

// The request side of a feature: it owns the events that ask for work, talks to the servers and updates the models.
// Nobody calls a controller; the ControllerManager routes its events to it for the life of the application.
class Controller : public EventTable {
public:
    void execute(const engine::EventData& data) {
        engine::log("%s::execute >>> %s", getName(), data.name);
        onEventData(data);
    }
    std::vector<std::string> getEventNames() const { return listEventNames(); }

protected:
    using EventTable::EventTable;

private:
    void onEventData(const engine::EventData& data) { runHandler(data); }
};
