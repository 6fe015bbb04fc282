/*
 * Connects the offline controller base with Changsha: the base is given the CSOfflineModel, and
 * newGame builds the game that is played.
 */
#pragma once

#include "ChangSha/Model/CSOfflineModel.h"
#include "ChangSha/Offline/CSOfflineDefaultGame.h"
#include "Game/Offline/OfflineControllerBase.h"

// Runs the Changsha game against three robots.
class CSOfflineGameController : public OfflineControllerBase {
public:
    static constexpr auto NAME = "CSOfflineGameController";

    CSOfflineGameController() : OfflineControllerBase(NAME, model<CSOfflineModel>()) {}

private:
    // Null for a play type other than ChangSha.
    RefPtr<OfflineGameBase> newGame(PLAY_TYPE playType) const override {
        return playType == PLAY_TYPE::ChangSha ? make<CSOfflineDefaultGame>() : nullptr;
    }
};
