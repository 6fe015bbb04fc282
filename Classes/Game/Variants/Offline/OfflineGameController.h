#pragma once

#include "Game/Model/OfflineModel.h"
#include "Game/Offline/OfflineControllerBase.h"
#include "Game/Variants/Offline/OfflineEDGGame.h"

// Runs RoreDi or Er-Ding-Guai against robots. The launch does not register it: it would take the offline events away
// from the Changsha controller.
class OfflineGameController : public OfflineControllerBase {
public:
    static constexpr auto NAME = "OfflineGameController";

    OfflineGameController() : OfflineControllerBase(NAME, model<OfflineModel>()) {}

private:
    RefPtr<OfflineGameBase> newGame(PLAY_TYPE playType) const override {
        if (playType == PLAY_TYPE::ErDingGuai) return make<OfflineEDGGame>();
        return make<OfflineDefaultGame>();
    }
};
