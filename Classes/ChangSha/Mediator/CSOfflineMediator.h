#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/MenuRecords.h"

class CSOfflineLayer;

// Runs the menu of the games against robots.
class CSOfflineMediator : public Mediator {
public:
    static constexpr auto NAME = "CSOfflineMediator";

    CSOfflineMediator();

    void onRegister() override;

private:
    void onMenuClick(MENU menu);

    ViewSlot<CSOfflineLayer> m_layer;
};
