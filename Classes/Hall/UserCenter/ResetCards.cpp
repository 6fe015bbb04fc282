/*
 * Checks the player's current figures and either refuses with a toast or raises a prompt that
 * quotes the figure. Nothing is spent here.
 */
#include "Hall/UserCenter/ResetCards.h"

#include "App/Model/UserModel.h"
#include "Shared/Events/ShopEvents.h"
#include "UI/Overlays/Toast.h"

void offerResetCard(int propId, float toastSeconds) {
    const QYGAMEINFO me = model<UserModel>().getMyGameInfo();
    if (propId == PropId::EscapeEraser) {
        if (me.escapes <= 0) return toast("您的逃跑次数为0 ，无法使用该道具。", toastSeconds);
        dispatchEvent(NTF_PROP_USE_SHOW, PropUsePrompt{propId, engine::format("您的逃跑次数： %d", me.escapes),
                                                       "您将使用1个逃跑清零擦，清除游戏逃跑次数"});
    } else {
        // Each id other than EscapeEraser lands here, so callers should pass only the two cards. A
        // score of 0 is refused too.
        if (me.score >= 0) return toast("您的积分为正分，无法使用该道具。", toastSeconds);
        dispatchEvent(NTF_PROP_USE_SHOW, PropUsePrompt{propId, engine::format("您的积分： %lld", me.score),
                                                       "您将使用1个负分清零擦,清除积分至0分"});
    }
}
