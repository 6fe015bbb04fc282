/*
 * Runs the two record requests, which share one path: an event starts a web call behind the
 * waiting display, the reply passes acceptReply, its data goes into PrivyRecordModel, and a
 * notification has PrivyMenuMediator open the dialog.
 */
#include "Match/Privy/PrivyRecordController.h"

#include "Match/Model/PrivyRecordModel.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/PrivyEvents.h"
#include "UI/Flow/Replies.h"

PrivyRecordController::PrivyRecordController() : Controller(NAME) {
    on(EVT_GET_PRIVY_RECORD_ABSTRACT, &PrivyRecordController::doGetRecordAbstract);
    on(EVT_GET_PRIVY_RECORD_DETAIL, &PrivyRecordController::doGetRecordDetail);
}

void PrivyRecordController::doGetRecordAbstract() {
    engine::log("PrivyRecordController >>> 获取私人场战绩摘要");
    showWaiting();
    app->web->doPrivyRecordAbstract(guarded(&PrivyRecordController::onGetRecordAbstractComplete));
}

void PrivyRecordController::doGetRecordDetail(const std::string& reportId) {
    engine::log("PrivyRecordController >>> 获取私人场战绩详情");
    showWaiting();
    app->web->doPrivyRecordDetail(reportId, guarded(&PrivyRecordController::onGetRecordDetailComplete));
}

void PrivyRecordController::onGetRecordAbstractComplete(const PrivyRecordAbstractResult& reply) {
    // A reply that is not accepted leaves the model as it was and opens no dialog.
    if (!acceptReply(reply)) return;
    // The model is filled before the notification goes out, because the notification carries no
    // data and its handler reads the list from the model.
    model<PrivyRecordModel>().updateRecordList(reply.abstracts);
    dispatchEvent(NTF_SHOW_RECORD_ABSTRACT);
}

void PrivyRecordController::onGetRecordDetailComplete(const PrivyRecordDetailResult& reply) {
    if (!acceptReply(reply)) return;
    model<PrivyRecordModel>().updateRecordDetailList(reply.details);
    dispatchEvent(NTF_SHOW_RECORD_DETAIL);
}
