#pragma once

#include "Game/Model/OfflineModel.h"
#include "Game/Offline/OfflineMenuLayer.h"
#include "Game/Offline/OfflineMenuMediator.h"

// The choice between RoreDi and Er-Ding-Guai against robots.
class OfflineLayer : public OfflineMenuLayer {
public:
    OfflineLayer() {
        addMode(PLAY_TYPE::RoreDi, "button/btn_offline_classic.png", -200);
        addMode(PLAY_TYPE::ErDingGuai, "button/btn_offline_edg.png", 200);
    }
};

// Runs that menu. No scene registers it.
class OfflineMediator : public OfflineMenuMediator {
public:
    static constexpr auto NAME = "OfflineMediator";

    OfflineMediator() : OfflineMenuMediator(NAME) {}

    void onRegister() override { show(make<OfflineLayer>(), model<OfflineModel>()); }
};
