/*
 * Keeps the reward state from the last event and writes it, with the reward text, to the brief and
 * the detailed result screen. It does so both when the event comes and when a result is shown, so
 * either may come first.
 */
#include "Game/Mediator/Extras/ShareRewardComponent.h"

#include "Game/Mediator/TableMediator.h"
#include "Result/Common/ResultScreen.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Shop/Model/FreeMoneyModel.h"

ShareRewardComponent::ShareRewardComponent(TableMediator& table) : TableComponent(table) {
    addEventListener(NTF_CHECK_SHARE_REWARD, [this](ShareRewardState state) {
        m_isRewarded = state == ShareRewardState::Available;
        onResultShown();
    });
}

void ShareRewardComponent::onResultShown() {
    showOn(table().resultLayer());
    showOn(table().resultDetail());
}

void ShareRewardComponent::showOn(ResultScreen* screen) const {
    if (!screen) return;
    screen->setShareRewardVisible(m_isRewarded);
    screen->setShareRewardDes(model<FreeMoneyModel>().getShareRewardDes());
}
