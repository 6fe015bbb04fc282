/*
 * Reads the replies for activities, the seven-day gift bag, signing in and tasks, and sends the
 * requests that bring them. Replies to an action repeat the state that the matching info request
 * returns, so their readers call the info reader and then add what the action brought. This works
 * because the action's result type extends the info result type. A change to an info reader
 * therefore changes the action replies too.
 */
#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/WelfareResults.h"

namespace {

QYACTIVITYINFO readActivity(const JsonReader& from) {
    return {.id = from("id"),
            .title = from("title"),
            .url = from("url"),
            .contenttype = from("contenttype"),
            .outerlinktype = from("outerlinktype"),
            .content = from("content"),
            .fstlevel = from("fstlevel"),
            .sndlevel = from("sndlevel")};
}

void readActivities(GetActivityResult& result, const JsonReader& from) {
    // Both popup members are set before the code is tested, so they are filled even when a
    // non-zero code leaves the two lists untouched.
    result.popupid = from("popupid");
    result.popup = from("popup");
    if (result.code != 0) return;
    result.activityinfo = from.list("activityinfo", readActivity);
    // Hall entries have the same JSON members as activities, so they are read as activities first
    // and then converted.
    result.hallshowinfo =
        from.list("hallshowinfo", [](const JsonReader& entry) { return readActivity(entry).toHallActivity(); });
}

// A day shows only the last of its gifts.
QYSEVENDAYSGIFTCELL readGiftCell(const JsonReader& from) {
    const auto gifts = readProps<QYPROPINFO>(from, "giftlist");
    // Calling back() on an empty list is undefined, so a day without gifts takes a default
    // QYPROPINFO. With gifts of id 1, num 5 and then id 2, num 3, the cell gets propid 2 and
    // propnum 3.
    const QYPROPINFO gift = gifts.empty() ? QYPROPINFO{} : gifts.back();
    return {.icon = from("icon"),
            .propid = gift.id,
            .propnum = gift.num,
            .isreward = from.isOne("isreward"),
            .desc = from("desc")};
}

// The state of the gift bag is all of these members; a reply with fewer describes no campaign.
bool parseGiftBagInfo(SevenDaysGiftBagInfoResult& result, const JsonReader& from) {
    result.info = {.status = from("status"),
                   .totaldays = from("totaldays"),
                   .curday = from("curday"),
                   .rewardday = from("rewardday"),
                   .totalgames = from("totalgames"),
                   .games = from("games"),
                   .dayslist = from.list("dayslist", readGiftCell)};
    // The info is already filled when this test runs, so a false return does not mean that it is
    // empty: a reply that lacks only games still leaves the other members set. The dayslist member
    // must also be an array, hence its separate test.
    return from.has({"status", "totaldays", "curday", "rewardday", "totalgames", "games"}) &&
           from["dayslist"].json().isArray();
}

bool readGiftBagReward(SevenDaysGiftBagRewardResult& result, const JsonReader& from) {
    // The reward is stored before the state is checked, so it stays in the result even if
    // parseGiftBagInfo returns false. It is read as a day's cell, so it too keeps only its last
    // gift.
    result.giftreward = readGiftCell(from["giftreward"]);
    return parseGiftBagInfo(result, from);
}

QYSIGNAWARDINFO readMilestone(const JsonReader& from) {
    return {.step = from("step"),
            .award = {.money = from("money"), .props = readProps<KAWARDPROPINFO>(from, "propinfo", "propid", "num")}};
}

void parseSignDataInfo(SignInfoResult& result, const JsonReader& from) {
    // All of data comes from the nested signinfo object except moneylist, which stands beside it
    // at the top level of the reply.
    const JsonReader month = from["signinfo"];
    result.data = {.money = month("money"),
                   .tmoney = month("tmoney"),
                   .signdays = month("signdays"),
                   .runningdays = month("runningdays"),
                   .resignleftday = month("resignleftday"),
                   .maxreward = month("maxreward"),
                   .signdetail = month.numbers("signdetail"),
                   .moneylist = from.list("moneylist", readMilestone),
                   .date = month("date")};
}

QYSIGNBACKINFO parseSignBackInfo(const JsonReader& from) {
    return {.signday = from("signday"), .money = from("money"), .rewardlist = from.numbers("rewardlist")};
}

void readSign(SignResult& result, const JsonReader& from) {
    parseSignDataInfo(result, from);
    // The reply has two money members: the one in signinfo has gone to data.money, and the
    // top-level one goes to back.money.
    result.back = parseSignBackInfo(from);
}

void readResign(ResignResult& result, const JsonReader& from) {
    readSign(result, from);
    // This must follow readSign, which fills both sides and would overwrite data.money. With 100
    // in signinfo and 300 at the top level, data.money ends as 300, where a plain sign-in leaves
    // it at 100.
    result.data.money = result.back.money;
}

QYTASK readTask(const JsonReader& from) {
    return {.id = from("id"),
            .total = from("total"),
            .num = from("num"),
            .type = from("type"),
            .status = from("status"),
            .desc = from("desc"),
            .title = from("title"),
            .rewardlist = readProps<KAWARDPROPINFO>(from, "rewardlist")};
}

void readTasks(TaskInfoResult& result, const JsonReader& from) {
    result.tasks = from.list("tasks", readTask);
}

void readTaskReward(TaskRewardResult& result, const JsonReader& from) {
    // A reward reply also carries the task list, so the result holds the tasks as well as what was
    // won.
    readTasks(result, from);
    result.money = from("money");
    result.namedesc = from("namedesc");
    result.desc = from("desc");
    result.proplist = readProps<QYPROPINFO>(from, "proplist");
}

using GetActivityCommand = Get<"/activitycenter/info", GetActivityResult, readActivities>;
using SevenDaysGiftBagInfoCommand = Get<"/sevendays/info", SevenDaysGiftBagInfoResult, parseGiftBagInfo>;
using SevenDaysGiftBagRewardCommand = Get<"/sevendays/reward", SevenDaysGiftBagRewardResult, readGiftBagReward>;
using SignInfoCommand = Post<"/sign/signinfo", SignInfoResult, parseSignDataInfo>;
using SignCommand = Post<"/sign/sign", SignResult, readSign>;
using ResignCommand = Spend<"/sign/retroactive", ResignResult, readResign>;
using TaskInfoCommand = Get<"/task/info", TaskInfoResult, readTasks>;
using TaskRewardCommand = Post<"/task/reward", TaskRewardResult, readTaskReward>;

}  // namespace

bool WebManager::doGetActivityInfo(ActivityRequest isPopUp, WebCallback<GetActivityResult> callback) {
    return send<GetActivityCommand>(std::move(callback), {{"ispopup", isPopUp}});
}

bool WebManager::doSevenDaysGiftBagInfo(WebCallback<SevenDaysGiftBagInfoResult> callback) {
    return send<SevenDaysGiftBagInfoCommand>(std::move(callback), {});
}

bool WebManager::doSevenDaysGiftBagReward(WebCallback<SevenDaysGiftBagRewardResult> callback) {
    return send<SevenDaysGiftBagRewardCommand>(std::move(callback), {});
}

bool WebManager::doGetSignInfo(WebCallback<SignInfoResult> callback) {
    return send<SignInfoCommand>(std::move(callback), {});
}

bool WebManager::doSign(WebCallback<SignResult> callback) {
    return send<SignCommand>(std::move(callback), {});
}

bool WebManager::doRetrocative(WebCallback<ResignResult> callback) {
    // No day is sent with the request; the signday in the reply is read into back.
    return send<ResignCommand>(std::move(callback), {});
}

bool WebManager::doGetTaskInfo(WebCallback<TaskInfoResult> callback) {
    return send<TaskInfoCommand>(std::move(callback), {});
}

bool WebManager::doGetTaskReward(const std::string& id, WebCallback<TaskRewardResult> callback) {
    return send<TaskRewardCommand>(std::move(callback), {{"id", id}});
}
