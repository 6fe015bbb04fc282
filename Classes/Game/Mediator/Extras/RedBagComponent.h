#pragma once

#include "App/Framework/ViewSlot.h"
#include "Game/Mediator/TableComponent.h"

class GrabRedBagLayer;

// Rains red bags on the winner of a duel, until the loser gives in or the next hand starts.
class RedBagComponent : public TableComponent {
public:
    explicit RedBagComponent(TableMediator& table);

    void onUpdateProcess(const ProcessStep& process) override;

private:
    ViewSlot<GrabRedBagLayer> m_layer;
};
