#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/InvitedResults.h"

namespace {

QYINVITEDCUMULATEINFO readEarnings(const JsonReader& from) {
    const JsonReader level = from["myLevel"];
    return {.num = from("num"),
            .rewardedticket = from("rewardedticket"),
            .rewardedmoney = from("rewardedmoney"),
            .level = level("level"),
            .isMaxLevel = level.isTrue("isMaxLevel"),
            .nowIGame = level("nowIGame"),
            .nowICost = level("nowICost"),
            .nextLevelIGame = level("nextLevelIGame"),
            .nextLevelICost = level("nextLevelICost"),
            .questionURL = from("questionURL")};
}

// The server misspells "invitedStatu" and "issucess".
void readStanding(InvitedInfoResult& result, const JsonReader& from) {
    result.info = {.isAvailAward = from.isTrue("isAvailAward"),
                   .isActivation = from.isTrue("isActivation"),
                   .invitedStatu = from("invitedStatu"),
                   .redbagurl = from("redbagurl"),
                   .haveRewarded = readEarnings(from["haveRewarded"])};
}

void readActivation(InvitedActivateResult& result, const JsonReader& from) {
    result.info = {.level = from("level"),
                   .issucess = from.isTrue("issucess"),
                   .game = from("game"),
                   .totalcost = from("totalcost"),
                   .costreward = from("costreward"),
                   .gamereward = from("gamereward"),
                   .needgame = from("needgame"),
                   .needtotalcost = from("needtotalcost")};
}

void readRewards(InvitedGetRewardResult& result, const JsonReader& from) {
    result.rewards = readProps<KAWARDPROPINFO>(from, "rewards");
}

using InvitedInfoCommand = Get<"/lobby/invite/info", InvitedInfoResult, readStanding>;
using InvitedActivateCommand = Get<"/lobby/invite/activation", InvitedActivateResult, readActivation>;
using InvitedGetRewardCommand = Get<"/lobby/invite/reward", InvitedGetRewardResult, readRewards>;
using InvitedVerifyCommand = Post<"/lobby/invite/verifycode", InvitedVerifyResult, readMoney>;

}  // namespace

bool WebManager::doGetInvitedInfo(WebCallback<InvitedInfoResult> callback) {
    return send<InvitedInfoCommand>(std::move(callback), {});
}

bool WebManager::doGetInvitedActivate(WebCallback<InvitedActivateResult> callback) {
    return send<InvitedActivateCommand>(std::move(callback), {});
}

bool WebManager::doGetInvitedReward(WebCallback<InvitedGetRewardResult> callback) {
    return send<InvitedGetRewardCommand>(std::move(callback), {});
}

bool WebManager::doGetInvitedVerify(UserId code, WebCallback<InvitedVerifyResult> callback) {
    return send<InvitedVerifyCommand>(std::move(callback), {{"invitecode", code}});
}
