#pragma once

#include "App/Framework/ViewSlot.h"
#include "Game/Mediator/TableComponent.h"

class TrusteeshipComponent;

// The two ways to get away from a running online hand: the dialogs of an escape, and the times at which trusteeship
// may be asked for. The table must have its TrusteeshipComponent already.
class OnlineSeatComponent : public TableComponent {
public:
    explicit OnlineSeatComponent(TableMediator& table);

    void onUpdateProcess(const ProcessStep& process) override;
    void onUpdateDeck() override;
    void onOptionAuto(bool isOn) override;
    void onFunctionMenuShown(FunctionMenuSet& functions) override;

private:
    void onOptionMissing();

    TrusteeshipComponent& m_trusteeship;
    ViewSlot<engine::Node> m_escape;
    ViewSlot<engine::Node> m_escapeConfirm;
};
