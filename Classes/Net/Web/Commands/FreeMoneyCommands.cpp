#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/FreeMoneyResults.h"

namespace {

QYFREEMONEYINFO readOffer(const JsonReader& from) {
    return {.id = from("id"), .money = from("money"), .extra_reward = from("extra_reward"), .status = from("status")};
}

void readOffers(FreeMoneyInfoResult& result, const JsonReader& from) {
    result.offers = from.list("frees", readOffer);
}

void readShareReward(ShareRewardResult& result, const JsonReader& from) {
    result.rewards = readProps<QYPROPINFO>(from, "rewardlist");
}

void readShareCount(CheckShareRewardResult& result, const JsonReader& from) {
    result.totaltimes = from("totaltimes");
    result.times = from("times");
    result.shareAllowed = result.times < result.totaltimes;
    result.rewardlist = from.numbers("rewardlist");
}

using FreeMoneyInfoCommand = Get<"/freemoney/info", FreeMoneyInfoResult, readOffers>;
using ShareCommand = Post<"/freemoney/share", ShareResult, readMoney>;
using CommentCommand = Post<"/freemoney/comment", CommentResult, readMoney>;
using ShareRewardCommand = Post<"/freemoney/sharereward", ShareRewardResult, readShareReward>;
using CheckShareRewardCommand = Post<"/freemoney/sharetimes", CheckShareRewardResult, readShareCount>;

}  // namespace

bool WebManager::doGetFreeMoneyInfo(WebCallback<FreeMoneyInfoResult> callback) {
    return send<FreeMoneyInfoCommand>(std::move(callback), {});
}

bool WebManager::doGetShare(WebCallback<ShareResult> callback) {
    return send<ShareCommand>(std::move(callback), {});
}

bool WebManager::doGetComment(WebCallback<CommentResult> callback) {
    return send<CommentCommand>(std::move(callback), {});
}

bool WebManager::doShareReward(WebCallback<ShareRewardResult> callback) {
    return send<ShareRewardCommand>(std::move(callback), {});
}

bool WebManager::doCheckShareReward(WebCallback<CheckShareRewardResult> callback) {
    return send<CheckShareRewardCommand>(std::move(callback), {});
}
