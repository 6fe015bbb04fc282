#pragma once

#include "Game/Mediator/TableComponent.h"

class OfflineRecordModel;

// Makes a table one against robots: a start button between the hands, the player's record in the corner, and none of
// the buttons that need a server.
class OfflineTableComponent : public TableComponent {
public:
    OfflineTableComponent(TableMediator& table, OfflineRecordModel& record);

    void onMenuClick(MENU menu) override;
    void onUpdateProcess(const ProcessStep& process) override;
    void onFunctionMenuShown(FunctionMenuSet& functions) override;
    void onRemoveResult() override;

private:
    void showExp();

    OfflineRecordModel& m_record;
    bool m_isNextHandRequested = false;
};
