/*
 * Turns the clicks of this hall into a play type, the tournaments or the extra bar, and leaves the
 * rest to the base class. It also keeps the online counts current and hides the bar before the
 * scene changes. The bar is made when first asked for and is hidden through an event, which its
 * own touches and keys send as well.
 */
#include "Hall/PlayType/PlayTypeActivityMediator.h"

#include "App/Util/PlatformFunction.h"
#include "Hall/Model/RoomModel.h"
#include "Hall/PlayType/PlayTypeActivityLayer.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Shared/Events/HallEvents.h"
#include "UI/Flow/OnlineCheck.h"

PlayTypeActivityMediator::PlayTypeActivityMediator() : PlayTypeMediator(NAME) {
    on(NTF_LOGIN_FINISH, &PlayTypeActivityMediator::onUpdateOnlineCount);
    on(NTF_HIDE_MORE_PLAY_PANNEL, &PlayTypeActivityMediator::onHideMorePlayPannel);
}

void PlayTypeActivityMediator::onRegister() {
    const auto layer = make<PlayTypeActivityLayer>();
    // Must be set before the counts are updated below, which use it unchecked.
    m_roomSelect = layer->getRoomSelect();
    showLayer(layer);
    // The counts are filled in at once, without waiting for the next login.
    onUpdateOnlineCount();
}

void PlayTypeActivityMediator::onMenuClick(MENU menu) {
    switch (menu) {
        case MENU::PlayRoreDi: return choose(PLAY_TYPE::RoreDi, "click_pondarel");
        case MENU::PlayErDingGuai: return choose(PLAY_TYPE::ErDingGuai, "click_erguai");
        case MENU::PlaySanDingGuai: return choose(PLAY_TYPE::SanDingGuai, "click_sanguai");
        case MENU::PlayZunyi: return choose(PLAY_TYPE::Zunyi, "click_zunyi");
        case MENU::MorePlayTypes: return onShowMorePlayPannel();
        case MENU::Competition:
            if (isOnlineState()) dispatchEvent(EVT_GET_COMPETITION_CFG, RequestMode::Visible);
            return;
        // The bar's two buttons, for the private rooms and the offline game, end up here.
        default: return PlayTypeMediator::onMenuClick(menu);
    }
}

// Runs for the base class's scene-change event too, since a pointer to a virtual method calls the
// override.
void PlayTypeActivityMediator::delayChangeScene(SCENE scene) {
    // Does nothing when no bar is up.
    dispatchEvent(NTF_HIDE_MORE_PLAY_PANNEL);
    PlayTypeMediator::delayChangeScene(scene);
}

void PlayTypeActivityMediator::choose(PLAY_TYPE playType, const char* clickId) {
    // Without a connection the click is neither counted nor followed.
    if (!isOnlineState()) return;
    countEvent(clickId);
    checkOutRoom(playType);
}

void PlayTypeActivityMediator::onShowMorePlayPannel() {
    // A bar that is still there is used again, so repeated clicks don't stack several.
    if (!m_more) m_more.show(LAYER::OverDialogs, make<MoreSelectPannel>());
    m_more->slideIn();
}

void PlayTypeActivityMediator::onHideMorePlayPannel() {
    if (m_more) m_more->slideOut();
}

void PlayTypeActivityMediator::onUpdateOnlineCount() {
    // The order must match that of the buttons in RoomSelectPanel, which has just the positions to
    // go by.
    m_roomSelect->updateOnlineCount(model<RoomModel>().getOnlineCountList(
        {PLAY_TYPE::RoreDi, PLAY_TYPE::ErDingGuai, PLAY_TYPE::SanDingGuai, PLAY_TYPE::Zunyi}));
}
