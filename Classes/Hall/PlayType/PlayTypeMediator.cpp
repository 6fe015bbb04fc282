/*
 * Connects a play-type layer to the models and events behind it: it refreshes the carousel and
 * corner buttons, and turns a chosen play type into a table or a scene change. A subclass must
 * call showLayer from its onRegister, because the event handlers use the layer without checking
 * for it. Choosing a play type goes through checkOutRoom, while leaving with a delay goes through
 * the virtual delayChangeScene, which a subclass can extend.
 */
#include "Hall/PlayType/PlayTypeMediator.h"

#include "App/Util/PlatformFunction.h"
#include "Game/Model/OnlineModel.h"
#include "Hall/Model/RoomModel.h"
#include "Hall/PlayType/CSPlayTypeLayer.h"
#include "Hall/PlayType/HallActivityPanel.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "Shop/Model/ShopModel.h"
#include "UI/Flow/OnlineCheck.h"
#include "Welfare/Model/ActivityModel.h"
#include "Welfare/Model/SevenDaysGiftBagModel.h"

PlayTypeMediator::PlayTypeMediator(std::string name) : Mediator(std::move(name)) {
    // The pointer names the base method, but the call is virtual and reaches the subclass's
    // override.
    on(NTF_MENU_CLICK, &PlayTypeMediator::onMenuClick);
    on(NTF_HALL_ACTIVITY_VIEW,
       [this] { m_layer->getHallActivity()->updateView(model<ActivityModel>().getHallActivityInfo()); });
    on(NTF_SCENE_EXIT, [this] { m_layer->onExitAnimation(); });
    on(NTF_FIRST_PURCHASE_STATUS, &PlayTypeMediator::checkFirstPurchase);
    on(NTF_CHECK_SEVEN_DAYS_GIFTS, &PlayTypeMediator::checkSevenDaysRed);
    on(NTF_HALL_SCENE_CHANGE, &PlayTypeMediator::delayChangeScene);
}

void PlayTypeMediator::showLayer(const RefPtr<PlayTypeLayer>& layer) {
    m_layer.show(LAYER::Navigation, layer);
    // Both checks act on the layer, so they follow its showing. They bring its hidden buttons up
    // to date without waiting for an event.
    checkFirstPurchase();
    checkSevenDaysRed();
}

void PlayTypeMediator::onMenuClick(MENU menu) {
    // The offline game needs no connection, so it is not checked, and the scene changes without
    // the delay.
    if (menu == MENU::PlayOffline) {
        countEvent("click_danji");
        changeScene(SCENE::Offline);
    } else if (menu == MENU::PrivyHall && isOnlineState()) {
        delayChangeScene(SCENE::Privy);
    }
}

void PlayTypeMediator::checkOutRoom(PLAY_TYPE playType) {
    // The choice is stored first, since both ways below lead on from it.
    model<OnlineModel>().setPlayType(playType);
    const auto rooms = model<RoomModel>().getRoomListByPlayType(playType);
    // Just one room is entered directly. Two or more lead to the room list, and so does an empty
    // result.
    if (rooms.size() == 1) {
        dispatchEvent(EVT_COMMON_ENTER, rooms.front().roomid);
    } else {
        delayChangeScene(SCENE::Room);
    }
}

void PlayTypeMediator::checkFirstPurchase() {
    m_layer->setMenuVisible(MENU::FirstPurchase, model<ShopModel>().hasFirstPurchaseChance());
}

void PlayTypeMediator::checkSevenDaysRed() {
    const auto& gifts = model<SevenDaysGiftBagModel>();
    // The mark depends on a gift that can be claimed now, the button on there being a gift at all.
    m_layer->setMenuRedPointVisible(MENU::SevenDaysGifts, gifts.getSevenDaysGiftStatus() == SevenDaysStatus::Claimable);
    m_layer->setMenuVisible(MENU::SevenDaysGifts, gifts.hasSevenDaysGift());
}

void CSPlayTypeLayerMediator::onRegister() {
    showLayer(make<CSPlayTypeLayer>());
}

void CSPlayTypeLayerMediator::onMenuClick(MENU menu) {
    // The separate play types are treated like the online button, so a click that names one of
    // them still leads to Changsha.
    switch (menu) {
        case MENU::PlayRoreDi:
        case MENU::PlayErDingGuai:
        case MENU::PlaySanDingGuai:
        case MENU::PlayZunyi:
        case MENU::PlayOnline:
            if (isOnlineState()) checkOutRoom(PLAY_TYPE::ChangSha);
            return;
        default: return PlayTypeMediator::onMenuClick(menu);
    }
}
