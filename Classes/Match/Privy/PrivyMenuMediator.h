#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/MenuRecords.h"
#include "Shared/Records/PrivyRecords.h"

class PrivyCreateDialog;
class PrivyMenuLayer;

// Opens the private-room dialogs away from the table, and owns the menu of the private-room hall.
class PrivyMenuMediator : public Mediator {
public:
    static constexpr auto NAME = "PrivyMenuMediator";

    PrivyMenuMediator();

    void onRegister() override;

private:
    void onMenuClick(MENU menu);
    void onPrivyDialog(PRIVY_DIALOG kind);
    void onHidePrivyDialog(PRIVY_DIALOG kind);
    void onShowRecordAbstract();
    void onShowRecordDetail();

    ViewSlot<PrivyMenuLayer> m_menuLayer;
    ViewSlot<PrivyCreateDialog> m_createDialog;
    ViewSlot<engine::Node> m_roomNumDialog;
    ViewSlot<engine::Node> m_recordDetailDialog;
    ViewSlot<engine::Node> m_recordAbstractDialog;
};
