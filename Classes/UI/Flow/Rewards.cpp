/*
 * Adds beans to the local balance directly, and leaves other props to one silent request.
 */
#include "UI/Flow/Rewards.h"

#include "App/Model/UserModel.h"
#include "Shared/Events/PropEvents.h"

void creditRewards(const std::vector<QYPROPINFO>& rewards) {
    bool hasProps = false;
    for (const QYPROPINFO& reward : rewards) {
        if (reward.id == PropId::Beans) {
            model<UserModel>().addMyMoney(reward.num);
        } else {
            hasProps = true;
        }
    }
    // Sent after the loop, so several props cost a single request.
    if (hasProps) dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
}
