#pragma once

#include "Game/Model/OnlineModel.h"
#include "Match/Model/DuelMatchModel.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "UI/Overlays/Toast.h"

// A hand that starts after the player has won a duel is the loser's revenge: says so, once, and ends the red bags.
inline void duelMatchChallengeStart() {
    auto& duel = model<DuelMatchModel>();
    if (!model<OnlineModel>().getDuelMatch() || !duel.getDuelMatchMyWin()) return;
    toast("对手选择与您再战一局，游戏开始");
    duel.setDuelMatchMyWin(false);
    engine::dispatchEvent(NTF_GRAB_REDBAG_LAYER, REDBAG_LAYER::Remove);
}
