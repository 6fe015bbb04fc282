#pragma once

#include "App/Framework/App.h"
#include "App/Framework/AppModel.h"
#include "App/Framework/AppView.h"
#include "App/Framework/EventTable.h"
#include "App/Framework/SceneStage.h"
#include "App/Framework/ViewSlot.h"

// Binds a feature's views to the notifications that it lists with on(). It hears them from just before onRegister()
// until just before onRemove(); after that its timers are cancelled, and the views in its ViewSlots go with it.
class Mediator : public EventTable {
public:
    virtual void onRegister() {}
    virtual void onRemove() {}

protected:
    using EventTable::EventTable;

private:
    friend class AppView;

    void addObserver();
    void removeObservser();
    void retire();

    std::vector<engine::Subscription> m_observers;
};
