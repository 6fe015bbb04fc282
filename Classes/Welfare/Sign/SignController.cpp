/*
 * Runs the sign-in requests and passes on what they bring. A fetch stores the sheet in SignModel
 * and then decides which page of the dialog opens, if either. Signing today and signing a missed
 * day share one path: takeSignedDay stores and credits the grants and has the dialog redrawn, then
 * showGrants displays them. Both steps read the grants back from the model, so nothing may replace
 * them in between.
 */
#include "Welfare/Sign/SignController.h"

#include <limits>
#include <map>

#include "App/Model/OnlineParams.h"
#include "App/Model/UserModel.h"
#include "Net/Web/Results/WelfareResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/PopQueueEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Flow/Replies.h"
#include "Welfare/Model/SignModel.h"
#include "Welfare/Rewards/GetAwardsAction.h"

namespace {

constexpr float kMilestoneExtraTime = 0.5f;

// Caps an unsigned amount at what Number can hold, where a plain cast could turn it negative. With
// a 32-bit int, 3000000000 becomes 2147483647.
template <class Number>
Number atMost(std::uint64_t amount) {
    return static_cast<Number>(std::min<std::uint64_t>(amount, std::numeric_limits<Number>::max()));
}

// Looks up the steps that the last reply granted and skips those without a known milestone.
// Crediting and display both use this list, so they cover the same milestones.
std::vector<QYSIGNAWARDINFO> reachedMilestones() {
    std::vector<QYSIGNAWARDINFO> reached;
    for (const int step : model<SignModel>().getSignBackRewardList()) {
        if (const auto milestone = model<SignModel>().getSignAwardInfoByStep(step)) reached.push_back(*milestone);
    }
    return reached;
}

// A milestone's props arrive with the refreshed bag.
void updateUserData() {
    // Adds to the local balance, first the sign-in's own money and then that of each milestone. A
    // second call for the same reply would add it all again.
    UserModel& user = model<UserModel>();
    user.addMyMoney(atMost<std::int64_t>(model<SignModel>().getSignBackMoney()));
    for (const QYSIGNAWARDINFO& milestone : reachedMilestones()) user.addMyMoney(milestone.award.money);
    dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
}

// The order matters: updateUserData reads the grants that setSignBackInfo stored, and the mediator
// answers NTF_SIGNDIALOG_UPDATE by redrawing from the stored sheet.
void takeSignedDay(const SignResult& reply) {
    model<SignModel>().setSignBackInfo(reply.back);
    model<SignModel>().setSignDataInfo(reply.data);
    updateUserData();
    dispatchEvent(NTF_SIGNDIALOG_UPDATE);
}

// A step outside 1 to 4 gets an empty title; its awards are still shown.
std::string milestoneTitle(int step) {
    static const std::map<int, int> kDaysOfStep{{1, 5}, {2, 10}, {3, 15}, {4, 30}};
    return kDaysOfStep.contains(step) ? engine::format("连续%d天签到奖励", kDaysOfStep.at(step)) : "";
}

void showMilestone(const QYSIGNAWARDINFO& milestone) {
    std::vector<QYPROPINFO> gifts;
    if (milestone.award.money > 0) gifts.push_back({.id = PropId::Beans, .num = milestone.award.money});
    for (const KAWARDPROPINFO& prop : milestone.award.props) gifts.push_back({.id = prop.id, .num = prop.num});
    if (gifts.empty()) return;
    showAwards(model<PropModel>().getPropCfgInfos(gifts), milestoneTitle(milestone.step), kMilestoneExtraTime);
}

void showGrants() {
    // The amount shown is capped to an int, while the credited one is capped to 64 bits, so a huge
    // grant can show less than it adds.
    const int beans = atMost<int>(model<SignModel>().getSignBackMoney());
    if (beans != 0) showAwards({{.id = PropId::Beans, .num = beans}});
    for (const QYSIGNAWARDINFO& milestone : reachedMilestones()) showMilestone(milestone);
}

}  // namespace

SignController::SignController() : Controller(NAME) {
    on(EVT_GET_SIGNINFO, &SignController::doGetSingInfo);
    on(EVT_SIGN_OPT, &SignController::doSign);
    on(EVT_RESIGN, &SignController::doResign);
}

// The start-up request shows no waiting indicator, so its reply must not take down another request's.
void SignController::doGetSingInfo() {
    // Read once and carried along with the request, so that the reply is handled by what was
    // really shown, even if the flag changes in the meantime.
    const bool showsWaiting = !model<SignModel>().getShowSignLogin();
    if (showsWaiting) showWaiting();
    app->web->doGetSignInfo(
        guarded([this, showsWaiting](const SignInfoResult& reply) { onGetSignInfoComplete(reply, showsWaiting); }));
}

void SignController::onGetSignInfoComplete(const SignInfoResult& reply, bool showedWaiting) {
    engine::log("SignController::doGetSignInfoComplete >>> %d", reply.code);
    if (reply.code != 0) dispatchEvent(NTF_CLEAR_POP_QUEUE);
    if (!acceptReply(reply, {.showedWaiting = showedWaiting})) return;

    SignModel& sign = model<SignModel>();
    engine::log("SignController >>> 获取签到信息[nMoney=%llu]", sign.getSignDataInfo().money);
    QYSIGNDATAINFO sheet = reply.data;
    // Once today is signed, the next sign-in is tomorrow's.
    if (sign.getSigned()) sheet.tmoney = sheet.money;
    // Stored before NTF_SIGN_SHOW goes out, because the mediator fills the dialog from the model.
    sign.setSignDataInfo(std::move(sheet));
    dispatchEvent(NTF_SIGN_MENU_DATE);
    dispatchEvent(NTF_UPDATE_SIGN_RED);
    dispatchEvent(NTF_UNLOAD_POP_QUEUE);

    // At most one page opens. While today is unsigned it is the sheet. Once it is signed, a new
    // notice comes first; without one, the sheet opens on a later request, and at start-up the pop
    // queue gets its check instead.
    if (sign.getSigned() && app->onlineParams->hasNewLobbyGlobalNotice()) {
        dispatchEvent(NTF_SIGN_SHOW, SIGN_TYPE::Notice);
    } else if (!sign.getSigned() || !sign.getShowSignLogin()) {
        dispatchEvent(NTF_SIGN_SHOW, SIGN_TYPE::Sign);
    } else {
        dispatchEvent(NTF_CHECK_POP_QUEUE);
    }
}

void SignController::doSign() {
    showWaiting();
    app->web->doSign(guarded(&SignController::onSignComplete));
}

void SignController::onSignComplete(const SignResult& reply) {
    engine::log("SignController::doSignComplete >>> %d", reply.code);
    if (!acceptReply(reply)) return;
    takeSignedDay(reply);
    dispatchEvent(NTF_UPDATE_SIGN_RED);
    // Comes last, when what it displays has already been credited.
    showGrants();
}

void SignController::doResign() {
    showWaiting();
    app->web->doRetrocative(guarded(&SignController::onResignComplete));
}

void SignController::onResignComplete(const ResignResult& reply) {
    engine::log("SignController::doResignComplete >>> %d", reply.code);
    engine::log("SignController::doResignComplete >>> %s", reply.reason);
    if (!acceptReply(reply)) return;
    // Takes the same path as onSignComplete, but sends no NTF_UPDATE_SIGN_RED.
    takeSignedDay(reply);
    showGrants();
}
