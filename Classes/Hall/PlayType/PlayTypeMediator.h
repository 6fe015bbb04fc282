#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/MenuRecords.h"
#include "UI/Flow/DelayedSceneChange.h"

class PlayTypeLayer;

// Keeps a choice of play types up to date and leads from it to a table, the room list, the offline menu or the private
// rooms.
class PlayTypeMediator : public Mediator {
protected:
    explicit PlayTypeMediator(std::string name);

    void showLayer(const RefPtr<PlayTypeLayer>& layer);
    virtual void onMenuClick(MENU menu);
    virtual void delayChangeScene(SCENE scene) { m_exit.start(scene); }
    // A play type with just one room needs no list.
    void checkOutRoom(PLAY_TYPE playType);

private:
    void checkFirstPurchase();
    void checkSevenDaysRed();

    ViewSlot<PlayTypeLayer> m_layer;
    DelayedSceneChange m_exit;
};

// The Changsha hall, where every play-type button means Changsha.
class CSPlayTypeLayerMediator : public PlayTypeMediator {
public:
    static constexpr auto NAME = "CSPlayTypeLayerMediator";

    CSPlayTypeLayerMediator() : PlayTypeMediator(NAME) {}

    void onRegister() override;

private:
    void onMenuClick(MENU menu) override;
};
