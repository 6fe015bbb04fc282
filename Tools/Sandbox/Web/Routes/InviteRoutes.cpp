#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

constexpr int kMayEnterCode = 1;
constexpr int kAlreadyInvited = 2;
constexpr int64_t kLowestCode = 100000;

// Activating brings a few imaginary friends, whose reward waits to be claimed.
Json invitations(Call& call) {
    const Json config = replyFile("invite");
    Json& notes = call.me().notes;
    const bool isActive = notes["inviteActive"].flag();
    Json earned = config["haveRewarded"];
    if (notes["inviteClaimed"].flag()) {
        earned["rewardedmoney"] = (*config["rewards"].find("propid", prop::kBeans))["propnum"];
        earned["rewardedticket"] = (*config["rewards"].find("propid", prop::kTicket))["propnum"];
    }
    return {{"isActivation", isActive},
            {"isAvailAward", isActive && !notes["inviteClaimed"].flag()},
            {"invitedStatu", notes.has("inviter") ? kAlreadyInvited : kMayEnterCode},
            {"redbagurl", config["redbagurl"]},
            {"haveRewarded", isActive ? earned : Json()}};
}

Json activate(Call& call) {
    const Json terms = replyFile("invite")["activation"];
    Player& me = call.me();
    const int64_t paid = me.notes["yuanPaid"].number();
    const bool qualifies = me.games >= terms["needgame"].number() || paid >= terms["needtotalcost"].number();
    me.notes["inviteActive"] = qualifies;
    return terms.with({{"issucess", qualifies}, {"level", qualifies ? 1 : 0}, {"game", me.games}, {"totalcost", paid}});
}

Json claimRewards(Call& call) {
    if (!invitations(call)["isAvailAward"].flag()) return refusal("暂时没有可以领取的奖励");
    const Json rewards = replyFile("invite")["rewards"];
    grant(call.me(), rewards);
    call.me().notes["inviteClaimed"] = true;
    return {{"rewards", rewards}};
}

// Any six-digit number but one's own passes for a friend's code.
Json enterCode(Call& call) {
    Player& me = call.me();
    const int64_t code = call.number("invitecode");
    if (me.notes.has("inviter")) return refusal("您已经领过口令红包了");
    if (code < kLowestCode || static_cast<uint64_t>(code) == me.id) return refusal("红包口令无效");
    const int64_t beans = replyFile("invite")["money"].number();
    me.notes["inviter"] = code;
    me.money += beans;
    return {{"money", beans}};
}

}  // namespace

void addInviteRoutes(Routes& routes) {
    routes.get("/lobby/invite/info", invitations);
    routes.get("/lobby/invite/activation", activate);
    routes.get("/lobby/invite/reward", claimRewards);
    routes.post("/lobby/invite/verifycode", enterCode);
}

}  // namespace sandbox
