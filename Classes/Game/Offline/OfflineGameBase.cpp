/*
 * Constructing a game fills the shared table and user models with the player and his robots, and
 * destroying it empties them again. In between, the steps of a hand go out as events, so the views
 * need no reference to the game.
 */
#include "Game/Offline/OfflineGameBase.h"

#include <set>

#include "App/Config/RobotNames.h"
#include "App/Model/UserModel.h"
#include "Engine/Core/Random.h"
#include "Game/Model/TableModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Shared/Events/TableEvents.h"

using engine::Random;

namespace {

void seatUser(int seat, UserId userId, int nickIndex) {
    model<TableModel>().updateUserSeated(userId, seat);
    model<UserModel>().addUser(userId);
    dispatchEvent(NTF_SEAT_UPDATE, {seat, seat, userId, SEAT_STATE::Seated});
    model<UserModel>().updateOfflineUserInfo({.userId = userId,
                                              .faceUrl = config::getOfflineIconRes(nickIndex),
                                              .gender = Gender::Female,
                                              .nickName = config::getOfflineNick(nickIndex)});
    dispatchEvent(NTF_INFO_UPDATE_OFFLINE, userId);
}

}  // namespace

// Timers and listeners end first, so that none of them runs on the emptied table.
void OfflineGameBase::destroy() {
    unTickAll();
    removeAllEventListeners();
    model<TableModel>().clear();
    model<UserModel>().clearUsers();
}

void OfflineGameBase::updateProcess(PROCESS step, int countdown, int seat) {
    dispatchEvent(NTF_PROCESS, {step, countdown, seat});
}

void OfflineGameBase::closeHand() {
    dispatchEvent(NTF_UPDATE_AFTER_HU);
    unTickAll();
    updateProcess(PROCESS::Result);
    model<LocalStorageModel>().addRecordOfflineGameCount();
}

void OfflineGameBase::updateSeats(int seatCount) {
    // Must come before the seating, or updateUserSeated would not recognise the player and his
    // real seat would stay unset.
    model<TableModel>().setMyTableUserId(kOfflineUserId);
    seatUser(SEAT::Self, kOfflineUserId, 0);

    // A robot that shared the logged-in player's id would overwrite his profile.
    const UserId me = model<UserModel>().getMyUserId();
    UserId userId = Random::between(0, config::getTotalSysNames() - kMaxSeats);
    std::set<int> nicksTaken;
    for (int seat = 1; seat < seatCount; ++seat) {
        // Stepping before use keeps 0, the mark of an empty seat, from being given out. From a
        // start of 100 with the player's id 102, three robots get 101, 103 and 104.
        if (++userId == me) ++userId;
        int nickIndex = 0;
        // Index 0 is the player's. The loop ends only if there are enough nicks for each robot to
        // have its own.
        do {
            nickIndex = Random::between(1, config::getTotalOfflineNick() - 1);
        } while (!nicksTaken.insert(nickIndex).second);
        seatUser(seat, userId, nickIndex);
    }
}
