#pragma once

#include "App/Framework/ViewSlot.h"
#include "Game/Mediator/TableComponent.h"

class TrusteeshipNode;

// Lets the server play for the player: the button in the function menu, and the shield that ends it.
class TrusteeshipComponent : public TableComponent {
public:
    explicit TrusteeshipComponent(TableMediator& table);

    // Whether trusteeship may be asked for. The result of a hand forbids it again.
    void onTrusteeshipEnable(bool allowed);
    // Makes the table follow the model.
    void onUpdateTrusteeship();

    void onMenuClick(MENU menu) override;
    void onUpdateProcess(const ProcessStep& process) override;
    void onFunctionMenuShown(FunctionMenuSet&) override { updateButton(); }

private:
    void updateButton();

    ViewSlot<TrusteeshipNode> m_shield;
    bool m_isAllowed = false;
};
