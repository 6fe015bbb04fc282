#pragma once

#include "App/Framework/ViewSlot.h"
#include "Game/Mediator/TableComponent.h"

class FreeRechargeDialog;

// Shows a player who went broke the beans that the server has given, if any, and then an offer to buy more.
class BrokeReliefComponent : public TableComponent {
public:
    // The delay lets the end of the hand be seen first.
    BrokeReliefComponent(TableMediator& table, float delay);

private:
    void onFreeRecharge(int amount);
    void onBrokeCharge();

    float m_delay;
    ViewSlot<FreeRechargeDialog> m_offer;
};
