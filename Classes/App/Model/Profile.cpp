/*
 * Works out the switches that depend on review mode, on game counts and on what the models hold.
 */
#include "App/Model/Profile.h"

#include "App/Model/OnlineParams.h"
#include "App/Model/UserModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "SideGames/Model/AttachedGameModel.h"

namespace profile {

bool isFunctionEnabled(ProfileLevel level, int games) {
    if (level != ProfileLevel::Experienced) return level == ProfileLevel::Always;
    if (!app->onlineParams || app->onlineParams->inReview()) return false;
    // Either count is enough: for 10 games, 3 recorded here and 10 by the server pass.
    return model<LocalStorageModel>().getRecordOnlineGameCount() >= games ||
           model<UserModel>().getMyGameInfo().games >= games;
}

bool isRealNameVersion() {
    return app->onlineParams && app->onlineParams->needRealName();
}

bool isBetEnabled() {
    // For this level a true result means that app->onlineParams is set, so the right side needs no
    // null check.
    return isFunctionEnabled(ProfileLevel::Experienced, kGamesToUnlock) && app->onlineParams->displayBet();
}

bool isAttachedGameEnabled() {
    return isFunctionEnabled(ProfileLevel::Experienced, kGamesToUnlock) && model<AttachedGameModel>().hasAttachedInfo();
}

}  // namespace profile
