/*
 * Answers the two events of a player going broke. Both wait for m_delay; a gift of beans is then
 * shown with the offer as its follow-up, while without a gift the offer event is sent directly.
 * Either way the offer ends in the dialog held by m_offer.
 */
#include "Game/Mediator/Extras/BrokeReliefComponent.h"

#include "App/Framework/AppModel.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shop/Model/ShopModel.h"
#include "Welfare/Gifts/FreeRechargeDialog.h"
#include "Welfare/Rewards/GetAwardsAction.h"

namespace {

// A first-purchase offer has to be fetched before it can be shown.
Event<> offerEvent() {
    return model<ShopModel>().hasFirstPurchaseChance() ? EVT_GET_BROKEN_FIRSTPURCHASE : NTF_FREECHARGE_SHOW;
}

}  // namespace

BrokeReliefComponent::BrokeReliefComponent(TableMediator& table, float delay) : TableComponent(table), m_delay(delay) {
    addEventListener(NTF_FREE_CHARGE, &BrokeReliefComponent::onFreeRecharge);
    addEventListener(NTF_BROKE_CHARGE, &BrokeReliefComponent::onBrokeCharge);
    addEventListener(NTF_FREECHARGE_SHOW, [this] { m_offer.show(LAYER::Dialogs, FreeRechargeDialog::create()); });
    addEventListener(NTF_REMOVE_FREECHARGE, [this] { m_offer.remove(); });
}

void BrokeReliefComponent::onFreeRecharge(int amount) {
    // The offer is chosen when the event arrives, not when the delay ends, so a purchase chance
    // that changes in between has no effect on it.
    after(m_delay, [amount, offer = offerEvent()] {
        showAwards({{.id = PropId::Beans, .num = amount}}, "您破产了，系统赠送您破产补助", 0, offer);
    });
}

void BrokeReliefComponent::onBrokeCharge() {
    after(m_delay, [offer = offerEvent()] { dispatchEvent(offer); });
}
