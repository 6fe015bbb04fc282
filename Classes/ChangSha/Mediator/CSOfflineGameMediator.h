/*
 * Declares the offline variant, which differs from its base in name, kind of play and one
 * component.
 */
#pragma once

#include "ChangSha/Mediator/CSGameMediator.h"

// The Changsha table against three robots.
class CSOfflineGameMediator : public CSGameMediator {
public:
    static constexpr auto NAME = "CSOfflineGameMediator";

    CSOfflineGameMediator() : CSGameMediator(NAME, TableMenu::Play::Offline) {}

    void onRegister() override;
};
