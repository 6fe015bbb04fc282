/*
 * Opens the views of the tournament hall in answer to events and fills them from CompetitionModel.
 * The list and the address form are held in slots because later events must reach them. The other
 * views are handed to their layers and not kept.
 */
#include "Match/Competition/CompetitionMediator.h"

#include "Match/Competition/CompetitionDetailDialog.h"
#include "Match/Competition/CompetitionLayer.h"
#include "Match/Competition/CompetitionMilitaryDialog.h"
#include "Match/Competition/ParticipantInfoDialogs.h"
#include "Match/Model/CompetitionModel.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Shared/Events/HallEvents.h"

CompetitionMediator::CompetitionMediator() : Mediator(NAME) {
    on(NTF_SCENE_EXIT, [this] {
        // The scene can exit while no list is shown, so the slot is tested first.
        if (m_list) m_list->onExitAnimation();
    });
    on(NTF_COMPETITION_DETAIL, [](int id) {
        appView->addTo(LAYER::Dialogs,
                       make<CompetitionDetailDialog>(model<CompetitionModel>().getCompetitionCfgById(id)));
    });
    on(NTF_COMPETITION_MILITARY_SHOW, [] {
        appView->addTo(LAYER::Dialogs, make<CompetitionMilitaryDialog>(model<CompetitionModel>().getMilitary()));
    });
    on(NTF_BEYOND_REWARD_SHOW, &CompetitionMediator::onShowBeyondReward);
    on(NTF_PARTICIPANT_INFO_TIP, [] { appView->addTo(LAYER::Dialogs, make<ParticipantInfoTipDialog>()); });
    on(NTF_PARTICIPANT_INFO_ENTER, [this] {
        // A second request while the form is open is ignored; building a new form would throw away
        // what the player has typed.
        if (m_form) return;
        m_form.show(LAYER::Dialogs, make<ParticipantInfoEnterDialog>(model<CompetitionModel>().getParticipantInfo()));
    });
    // The form sends this both from its close button and from the back key.
    on(NTF_PARTICIPANT_INFO_ENTER_CLOSE, [this] { m_form.remove(); });
}

// Builds the list from what the model holds at this moment; no listener here rebuilds it later.
void CompetitionMediator::onRegister() {
    const auto& competitions = model<CompetitionModel>();
    m_list.show(LAYER::Main, make<CompetitionLayer>(competitions.getCompetitionCfg(), competitions.getHasRealAward()));
}

// The panel opens towards the roomier half of the screen. On a screen 640 high, a button at y 400
// is above 320, so the panel hangs down from its top right corner; at y 200 it would grow upwards.
// The position is already in world coordinates.
void CompetitionMediator::onShowBeyondReward(const QYBEYONDPANNELINFO& info) {
    const bool opensDownwards = info.position.y > WindowUtil::sizeDevice.height / 2;
    appView->getLayer(LAYER::OverDialogs)
        ->add(make<BeyondRewardPannel>(info.awards), {.at = info.position,
                                                      .anchor = opensDownwards ? Anchor::TopRight : Anchor::BottomRight,
                                                      .scale = WindowUtil::scaleFit});
}
