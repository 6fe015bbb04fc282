/*
 * Runs the red bag layer above the dialogs and starts the duel challenge with each hand. New bags
 * and won beans reach the layer only while it is open.
 */
#include "Game/Mediator/Extras/RedBagComponent.h"

#include "Game/Online/Games/DuelChallenge.h"
#include "Game/View/Overlays/GrabRedBagLayer.h"

RedBagComponent::RedBagComponent(TableMediator& table) : TableComponent(table) {
    addEventListener(NTF_GRAB_REDBAG_LAYER, [this](REDBAG_LAYER request) {
        // Each request closes the old layer, so showing starts afresh and any other request just
        // closes it.
        m_layer.remove();
        if (request == REDBAG_LAYER::Show) m_layer.show(LAYER::OverDialogs, make<GrabRedBagLayer>());
    });
    addEventListener(NTF_ADD_REDBAG_ACTION, [this](RedBagId id) {
        if (m_layer) m_layer->addNewRedBag(id);
    });
    addEventListener(NTF_GRAB_REDBAG_ACTION, [this](int amount) {
        if (m_layer) m_layer->addMoneyAction({.id = PropId::Beans, .num = amount});
    });
}

void RedBagComponent::onUpdateProcess(const ProcessStep& process) {
    if (process.step != PROCESS::Start) return;
    // The choice to join is reset before the challenge starts.
    model<DuelMatchModel>().setOptionJoinDuelMatch(false);
    duelMatchChallengeStart();
}
