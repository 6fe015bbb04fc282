#pragma once

#include "ChangSha/Model/CSOfflineModel.h"
#include "ChangSha/View/CSOfflineLayer.h"
#include "Game/Offline/OfflineMenuMediator.h"

// Runs the menu of the Changsha game against robots.
class CSOfflineMediator : public OfflineMenuMediator {
public:
    static constexpr auto NAME = "CSOfflineMediator";

    CSOfflineMediator() : OfflineMenuMediator(NAME) {}

    void onRegister() override { show(make<CSOfflineLayer>(), model<CSOfflineModel>()); }
};
