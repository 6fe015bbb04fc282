#pragma once

#include <string>
#include <vector>

#include "App/Framework/EventWrapper.h"

// What controllers and mediators share: a name, timers, and a table of the events they handle, written with on() in
// the constructor. The table hears nothing by itself; whoever registers the object connects it.
class EventTable : public Ref, public EventWrapper, public TimeTick {
public:
    const std::string& getName() const { return m_name; }
    std::vector<std::string> listEventNames() const;

protected:
    explicit EventTable(std::string name);
    ~EventTable() override;

    // A second row for a name replaces the first, so a subclass can take an event over.
    template <class Payload, class Handler>
    void on(Event<Payload> event, Handler handler) {
        setRow(event.name, handlerOf(event, std::move(handler)));
    }

    void runHandler(const engine::EventData& data) const;
    // One listener per row, each running the row's handler, for as long as the list is kept.
    std::vector<engine::Subscription> listenToRows();

private:
    // By the name of a declared event, which lives as long as the program.
    struct Row {
        std::string_view name;
        engine::EventHandler handler;
    };

    void setRow(std::string_view name, engine::EventHandler handler);

    static constexpr std::size_t kUsualRows = 16;

    std::string m_name;
    std::vector<Row> m_rows;
};
