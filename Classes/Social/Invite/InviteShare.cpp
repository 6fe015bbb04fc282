/*
 * Composes the invitation's text, link and platforms and hands them to ShareLayer, naming
 * NTF_INVITED_SHARE_RESULT as the event for the outcome.
 */
#include "Social/Invite/InviteShare.h"

#include "App/Model/OnlineParams.h"
#include "App/Model/UserModel.h"
#include "Result/Share/ShareLayer.h"
#include "Shared/Events/InvitedEvents.h"

SocialPlatforms invitePlatforms() {
    using enum SocialPlatform;
    return {WECHAT_SESSION, WECHAT_TIMELINE, QQ_FRIEND, QQ_ZONE};
}

std::string inviteLink() {
    return app->onlineParams->getDynamicRedirectLink("inviteshare");
}

void shareInviteCode() {
    // The code is the player's own user id, so id 1234 reads as "口令1234".
    const std::string text =
        engine::format("输入我的红包口令%llu，玩《蓝橙zozi》赢奖品！", model<UserModel>().getMyUserId());
    ShareLayer::getInstance()->showContentShare(invitePlatforms(), SocialPageCategory::Common, text, "蓝橙zozi",
                                                inviteLink(), NTF_INVITED_SHARE_RESULT);
}
