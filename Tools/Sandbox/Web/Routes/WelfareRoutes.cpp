/*
 * Hands out free rewards: a gift for newcomers, daily tasks, a gift on each of several days, and
 * beans for sharing and reviewing. What counts for one day is kept in player.today, which
 * World::startNewDay replaces when the day changes; what must last longer is in player.notes.
 * Lists and amounts come from reply files, and the info handlers lay the player's state over them.
 * The claim handlers check that state first and record the claim, which is what makes a repeated
 * claim fail.
 */
#include <algorithm>

#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

constexpr int kTaskAlreadyClaimed = 1302;
constexpr int kNoSevenDayGift = 1581;
constexpr int kSharesPerDay = 3;

enum GiftStatus { kGamesToPlay = 0, kClaimable = 1, kClaimedToday = 2 };
// These match the "id" of the entries in the free-beans reply: offerStatus receives them from
// there, and payOnce looks up its amount by them.
enum Offer { kSignIn = 1004, kDailyShare = 1005, kFreeSpin = 1009, kEnterCode = 1010, kReview = 1011 };

Json newPlayerGift(Call& call) {
    // Grants nothing: the reply names the money the player already holds. A player counts as new
    // until the first game is played, so asking again before that gives the gift again in the
    // reply.
    const bool isNew = call.world.startUpPopUps && call.me().games == 0;
    const Json beans{{"id", prop::kBeans}, {"num", call.me().money}};
    return {{"newplayer", isNew}, {"sevendaysgift", isNew}, {"reward", isNew ? Json::array({beans}) : Json::array()}};
}

// A task counts the entry of the player's day that its "counts" names; without one it is done by logging in.
Json tasksOf(Player& player) {
    Json tasks = replyFile("tasks")["tasks"];
    for (Json& task : tasks.items()) {
        const int64_t done = task.has("counts") ? player.today[task["counts"].text()].number() : 1;
        // Capped at the total, so that claimTask can take equality as done: 5 games for a task of
        // 3 give 3.
        task["num"] = std::min(done, task["total"].number());
        task["status"] = player.today["tasksClaimed"].contains(task["id"]) ? 1 : 0;
    }
    return tasks;
}

Json claimTask(Call& call) {
    Player& me = call.me();
    const Json tasks = tasksOf(me);
    const Json* found = tasks.find("id", call.number("id"));
    if (!found || (*found)["num"] != (*found)["total"]) return refusal("任务还没有完成");
    const Json& task = *found;
    if (task["status"].integer() != 0) return refusal(kTaskAlreadyClaimed, "该任务的奖励已经领取过了");

    me.today["tasksClaimed"].push(task["id"]);
    // The difference is what the reward list added in beans; props in it do not count here.
    const int64_t beansBefore = me.money;
    grant(me, task["rewardlist"]);
    // The tasks are worked out once more, so the reply already shows this one as claimed.
    return {{"money", me.money - beansBefore},
            {"namedesc", task["title"]},
            {"desc", task["desc"]},
            {"proplist", task["rewardlist"]},
            {"tasks", tasksOf(me)}};
}

// The first day's gift needs no games, so that there is something to claim at once; the reply says so, and counts the
// games that were played.
Json sevenDays(Call& call) {
    Player& me = call.me();
    Json gifts = replyFile("seven-days");
    const int totalDays = gifts["totaldays"].integer();
    const int claimed = me.notes["giftsClaimed"].integer();
    const bool claimedToday = me.today["giftClaimed"].flag();
    // On the day of the last claim the gifts are still shown; the refusal starts on the next day.
    if (!call.world.startUpPopUps || (claimed == totalDays && !claimedToday)) {
        return refusal(kNoSevenDayGift, "七日礼包活动已结束");
    }

    // With 2 gifts claimed before today this is day 3. Claiming raises the count to 3 and sets the
    // flag, so it stays day 3 until the day changes, while "rewardday" moves on to 4.
    const int day = claimedToday ? claimed : claimed + 1;
    const int needed = day == 1 ? 0 : gifts["totalgames"].integer();
    const int played = me.today["games"].integer();
    const GiftStatus status = claimedToday ? kClaimedToday : played >= needed ? kClaimable : kGamesToPlay;
    int index = 0;
    for (Json& cell : gifts["dayslist"].items()) cell["isreward"] = index++ < claimed ? 1 : 0;
    return gifts.with({{"status", int{status}},
                       {"curday", day},
                       {"rewardday", std::min(claimed + 1, totalDays)},
                       {"totalgames", needed},
                       {"games", played}});
}

Json claimSevenDayGift(Call& call) {
    const Json before = sevenDays(call);
    if (before["status"].integer() != kClaimable) return refusal("现在没有可以领取的礼包");
    Player& me = call.me();
    // The list counts from 0: with 2 claimed, at(2) is the gift of day 3. It has to be read before
    // the count goes up.
    const Json& gift = before["dayslist"].items().at(me.notes["giftsClaimed"].integer());
    grant(me, gift["giftlist"]);
    me.notes["giftsClaimed"] += 1;
    me.today["giftClaimed"] = true;
    // The state is built again after the claim, so the reply shows the gift as claimed today.
    return sevenDays(call).with({{"giftreward", gift.with({{"isreward", 1}})}});
}

int offerStatus(Call& call, int offer) {
    // Signing in, sharing, entering a code and reviewing give 0 while open and 1 once done. The
    // free spin gives 0 when ready and 2 while the player has to wait. Ids without a case give 0.
    switch (offer) {
        case kSignIn: return hasSignedToday(call);
        case kDailyShare: return call.me().today["shared"].flag();
        case kFreeSpin: return isFreeSpinReady(call) ? 0 : 2;
        case kEnterCode: return call.me().notes.has("inviter");
        case kReview: return call.me().notes["reviewed"].flag();
        default: return 0;
    }
}

Json freeBeans(Call& call) {
    Json offers = replyFile("free-beans")["frees"];
    for (Json& offer : offers.items()) offer["status"] = offerStatus(call, offer["id"].integer());
    return {{"frees", offers}};
}

Json payOnce(Player& player, Json& alreadyPaid, Offer offer) {
    // Reads the old mark and sets the new one in a single step; a repeated call finds it set and
    // pays nothing. The caller's choice of mark decides how often it pays: "shared" lies in today
    // and comes back daily, "reviewed" lies in notes and does not.
    if (std::exchange(alreadyPaid, true).flag()) return refusal("该奖励已经领取过了");
    const Json offers = replyFile("free-beans")["frees"];
    // The result of find is used unchecked, so the free-beans reply must list each offer that is
    // passed in here.
    const int64_t beans = (*offers.find("id", int{offer}))["money"].number();
    player.money += beans;
    return {{"money", beans}};
}

Json shareCount(Call& call) {
    const Json reward = replyFile("free-beans")["resultShare"];
    Json ids = Json::array();
    // Only the prop ids are listed here; rewardResultShare returns the full items.
    for (const Json& item : reward.items()) ids.push(item["propid"]);
    return {{"totaltimes", kSharesPerDay}, {"times", call.me().today["resultShares"].number()}, {"rewardlist", ids}};
}

Json rewardResultShare(Call& call) {
    Json& shares = call.me().today["resultShares"];
    if (shares.number() >= kSharesPerDay) return refusal("今天的分享奖励已经领完了");
    shares += 1;
    const Json reward = replyFile("free-beans")["resultShare"];
    grant(call.me(), reward);
    return {{"rewardlist", reward}};
}

}  // namespace

void addWelfareRoutes(Routes& routes) {
    routes.get("/charm/newplayer/gift", newPlayerGift);
    routes.get("/task/info", [](Call& call) { return Json{{"tasks", tasksOf(call.me())}}; });
    routes.post("/task/reward", claimTask);
    routes.get("/sevendays/info", sevenDays);
    routes.get("/sevendays/reward", claimSevenDayGift);
    routes.get("/freemoney/info", freeBeans);
    routes.post("/freemoney/share",
                [](Call& call) { return payOnce(call.me(), call.me().today["shared"], kDailyShare); });
    routes.post("/freemoney/comment",
                [](Call& call) { return payOnce(call.me(), call.me().notes["reviewed"], kReview); });
    routes.post("/freemoney/sharetimes", shareCount);
    routes.post("/freemoney/sharereward", rewardResultShare);
}

}  // namespace sandbox
