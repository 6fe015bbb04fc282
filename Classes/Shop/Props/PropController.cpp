/*
 * Turns prop events into web requests and writes accepted replies into PropModel and UserModel.
 * Each request hands over the method that completes it, and that method changes the models before
 * it sends events, so listeners find the new state. After an erase the card count and the record
 * are adjusted locally instead of being fetched again. The charm configuration is stored without
 * an event.
 */
#include "Shop/Props/PropController.h"

#include "App/Model/UserModel.h"
#include "Net/Web/Results/ShopResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/UserEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Flow/Replies.h"

namespace {

// Callers must have reset the record already, since views refreshed by these events would
// otherwise show the old one.
void announceClearedRecord(const std::string& text) {
    dispatchEvent(NTF_MY_INFO_UPDATE, model<UserModel>().getMyUserId());
    dispatchEvent(NTF_ACCOUNT_CHAGE_UPDATE);
    toast(text);
}

}  // namespace

PropController::PropController() : Controller(NAME) {
    on(EVT_GET_PROPS_INFO, &PropController::doGetProps);
    on(EVT_CHARM_CONFIG, &PropController::doCharmConfig);
    on(EVT_ERASE_SCORE, &PropController::doEraseScore);
    on(EVT_ERASE_ESCAPE, &PropController::doEraseEscape);
}

void PropController::doGetProps(RequestMode mode) {
    if (mode == RequestMode::Visible) showWaiting();
    // The mode travels with the callback because the reply does not tell whether the request was a
    // visible one.
    app->web->doGetPropsInfo(guarded([this, mode](const GetPropsResult& reply) { onGetPropsComplete(reply, mode); }));
}

void PropController::onGetPropsComplete(const GetPropsResult& reply, RequestMode mode) {
    engine::log("PropController >>> 获取道具信息完成[code=%d]", reply.code);
    // A reply that is not accepted leaves the earlier props in the model and sends no event.
    if (!acceptReply(reply, {.mode = mode})) return;
    model<PropModel>().setPropInfos(reply.props);
    dispatchEvent(NTF_UPDATE_PROPS_INFO);
}

void PropController::doCharmConfig() {
    app->web->doGetCharmConfig(guarded(&PropController::onCharmConfigComplete));
}

void PropController::onCharmConfigComplete(const CharmConfigResult& reply) {
    engine::log("PropController >>> 获取魅力值配置信息完成[code=%d]", reply.code);
    // A failure is only logged, and the charm values already in the model stay.
    if (reply.code == 0) model<PropModel>().setCharmConfigs(reply.charms);
}

void PropController::doEraseScore() {
    showWaiting();
    app->web->doScoreClear(guarded(&PropController::onEraseScoreComplete));
}

void PropController::onEraseScoreComplete(const WebResult& reply) {
    engine::log("PropController >>> 擦除负积分记录完成[code=%d]", reply.code);
    if (!acceptReply(reply)) return;
    // The card is taken off only once the reply is accepted, so a failed request leaves both the
    // card count and the score as they were.
    model<PropModel>().decreasePropNum(PropId::ScoreEraser, 1);
    model<UserModel>().resetMyGameScore();
    announceClearedRecord("积分已重置，快快开始游戏吧。");
}

void PropController::doEraseEscape() {
    showWaiting();
    app->web->doEscapeClear(guarded(&PropController::onEraseEscapeComplete));
}

// Follows the same order as onEraseScoreComplete(): accept, take off one card, reset the record,
// announce.
void PropController::onEraseEscapeComplete(const WebResult& reply) {
    engine::log("PropController >>> 擦除逃跑记录完成[code=%d]", reply.code);
    if (!acceptReply(reply)) return;
    model<PropModel>().decreasePropNum(PropId::EscapeEraser, 1);
    model<UserModel>().resetMyGameEscapeCount();
    announceClearedRecord("逃跑已清零，快快开始游戏吧。");
}
