/*
 * A derived menu passes its layer and record to show, and the Back click is then handled here for
 * all of them.
 */
#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/MenuRecords.h"

class OfflineMenuLayer;
class OfflineRecordModel;

// Runs a menu of games against robots.
class OfflineMenuMediator : public Mediator {
protected:
    explicit OfflineMenuMediator(std::string name);

    void show(const RefPtr<OfflineMenuLayer>& layer, const OfflineRecordModel& record);

private:
    void onMenuClick(MENU menu);

    ViewSlot<OfflineMenuLayer> m_layer;
};
