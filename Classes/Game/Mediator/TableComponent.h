#pragma once

#include "App/Framework/EventWrapper.h"
#include "Shared/Records/MenuRecords.h"
#include "Shared/Records/TableRecords.h"

class FunctionMenuSet;
class TableMediator;

// One concern that a kind of room adds to a table, whichever rules are played on it. It is made once the table's views
// stand, listens to events of its own with addEventListener(), and keeps its dialogs in ViewSlots; its listeners,
// timers and views end with the table.
//
// The hooks run after the table has done its own part, in the order in which the components were added.
class TableComponent : public Ref, public EventWrapper, public TimeTick {
public:
    virtual void onMenuClick(MENU) {}
    virtual void onUpdateProcess(const ProcessStep&) {}
    // The hands have been drawn.
    virtual void onUpdateDeck() {}
    virtual void onOptionAuto(bool /*isOn*/) {}
    virtual void onFunctionMenuShown(FunctionMenuSet&) {}
    virtual void onResultShown() {}
    // Also runs when there was no result to remove.
    virtual void onRemoveResult() {}
    virtual void onRemove() {}

protected:
    explicit TableComponent(TableMediator& table) : m_table(table) {}

    TableMediator& table() const { return m_table; }

private:
    TableMediator& m_table;
};
