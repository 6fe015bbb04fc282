/*
 * Requests the activity list over the web and puts the reply into ActivityModel. One path,
 * doGetActivityInfo, also moves the login pop-up queue on and may open the list. The other,
 * doSilentGetActivity, only refreshes the model and sends no events.
 */
#include "Welfare/Activity/ActivityController.h"

#include "App/Model/Profile.h"
#include "Net/Web/Results/WelfareResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/PopQueueEvents.h"
#include "UI/Flow/Replies.h"
#include "Welfare/Model/ActivityModel.h"

namespace {

void store(const GetActivityResult& reply, int popUpId) {
    ActivityModel& activities = model<ActivityModel>();
    activities.setPopUpId(popUpId);
    activities.setActivityInfo(reply.activityinfo);
    activities.setHallActivityInfo(reply.hallshowinfo);
}

}  // namespace

ActivityController::ActivityController() : Controller(NAME) {
    on(EVT_GET_ACTIVITY_INFO, &ActivityController::doGetActivityInfo);
    on(EVT_SILENT_GET_ACTIVITY, &ActivityController::doSilentGetActivity);
}

void ActivityController::doGetActivityInfo(ActivityRequest request) {
    if (request == ActivityRequest::ByPlayer) showWaiting();
    app->web->doGetActivityInfo(request, guarded([this, request](const GetActivityResult& reply) {
                                    onGetActivityInfoComplete(reply, request);
                                }));
}

void ActivityController::onGetActivityInfoComplete(const GetActivityResult& reply, ActivityRequest request) {
    engine::log("ActivityController >>> 获取活动信息完成[code=%d]", reply.code);
    const RequestMode mode = request == ActivityRequest::ByPlayer ? RequestMode::Visible : RequestMode::Silent;
    // The start-up request shows no waiting indicator, so it must not take down another request's.
    if (mode == RequestMode::Visible) hideWaiting();
    // This comes before acceptReply because a refused reply returns there. With the failed step
    // still at the front, the next queue check would send the same request again.
    if (reply.code != 0) dispatchEvent(NTF_CLEAR_POP_QUEUE);
    if (!acceptReply(reply, {.mode = mode})) return;

    const int linkedId = model<ActivityModel>().getInnerLinkId();
    // The linked id is used once: it is read, then reset, so that a later reply falls back on its
    // own popupid. With a linked id of 7, the model gets 7 whatever the reply names.
    model<ActivityModel>().setInnerLinkId(ActivityModel::kNoInnerLink);
    store(reply, linkedId == ActivityModel::kNoInnerLink ? reply.popupid : linkedId);

    // The finished step must leave the queue before the next event. Otherwise NTF_CHECK_POP_QUEUE
    // would find it at the front and ask for the activities again.
    dispatchEvent(NTF_UNLOAD_POP_QUEUE);
    dispatchEvent(reply.popup != 0 && profile::isActivityEnabled() ? NTF_ACTIVITY_SHOW : NTF_CHECK_POP_QUEUE);
}

void ActivityController::doSilentGetActivity() {
    engine::log("ActivityController::doSilentGetActivity >>> ");
    app->web->doGetActivityInfo(ActivityRequest::ByPlayer, guarded(&ActivityController::onSilentGetActivityComplete));
}

void ActivityController::onSilentGetActivityComplete(const GetActivityResult& reply) {
    engine::log("ActivityController::onSilentGetActivityComplete >>> ");
    // A failed reply leaves the model's earlier data in place. A waiting inner link id is not
    // touched on this path.
    if (reply.code == 0) store(reply, reply.popupid);
}
