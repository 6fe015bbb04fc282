/*
 * Keeps a table of event names and handlers, one row per name. Handlers are found by name when an
 * event arrives, both for a direct runHandler() and for the listeners.
 */
#include "App/Framework/EventTable.h"

#include <algorithm>

EventTable::EventTable(std::string name) : m_name(std::move(name)) {
    // Room for the rows of most tables at once: a table's scene makes dozens of these in one frame.
    m_rows.reserve(kUsualRows);
}

EventTable::~EventTable() = default;

std::vector<std::string> EventTable::listEventNames() const {
    std::vector<std::string> names;
    for (const auto& row : m_rows) names.emplace_back(row.name);
    return names;
}

void EventTable::runHandler(const engine::EventData& data) const {
    const auto row = std::ranges::find(m_rows, data.name, &Row::name);
    if (row != m_rows.end()) row->handler(data);
}

std::vector<engine::Subscription> EventTable::listenToRows() {
    std::vector<engine::Subscription> listeners;
    listeners.reserve(m_rows.size());
    for (const auto& row : m_rows) {
        // The listener holds this and not the handler, so a row replaced later takes effect at
        // once, but the list must not outlive the table.
        listeners.emplace_back(row.name, [this](const engine::EventData& data) { runHandler(data); });
    }
    return listeners;
}

void EventTable::setRow(std::string_view name, engine::EventHandler handler) {
    std::erase_if(m_rows, [name](const Row& row) { return row.name == name; });
    m_rows.push_back({name, std::move(handler)});
}
