/*
 * Carries mail events to the web service and writes the replies into MailModel before telling the
 * views. Polling fetches just the counts and works silently, whereas the list, detail, claim and
 * delete requests show the waiting sign and pass their replies through acceptReply. Each accepted
 * reply is followed by NTF_MAIL_UPDATE_COUNT, so that listeners can redraw their counters.
 */
#include "Social/Mail/MailController.h"

#include "App/Model/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/MailEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Social/Model/MailModel.h"
#include "UI/Flow/Replies.h"

namespace {

// Interval between polls, five minutes.
constexpr float kCheckSeconds = 300;

// Shared by the stored and the fetched path, so both end alike. The mail's content must be in the
// model by now, since only the id is passed on.
void dispatchMailDetail(const std::string& id) {
    dispatchEvent(NTF_SHOW_MAILDETAIL, id);
    dispatchEvent(NTF_REMOVE_MAILLIST);
    dispatchEvent(NTF_MAIL_UPDATE_COUNT);
}

}  // namespace

MailController::MailController() : Controller(NAME) {
    on(EVT_MAIL_UPDATE_COUNT, &MailController::doGetMailAbstract);
    on(EVT_MAIL_UPDATE_LIST, &MailController::doGetMailList);
    on(EVT_MAIL_DETAIL, &MailController::doGetMailDetail);
    on(EVT_MAIL_ATTACH, &MailController::doGetMailAttach);
    on(EVT_MAIL_CEHCK_START, &MailController::onMailCheckStart);
    on(EVT_MAIL_CEHCK_STOP, &MailController::onMailCheckStop);
    on(EVT_MAIL_DELETE, &MailController::doDeleteMail);
}

void MailController::onMailCheckStart() {
    engine::log("MailController::onMailCheckStart");
    // The first check runs at once instead of waiting for the timer.
    checkMail();
    tick(&MailController::checkMail, kCheckSeconds);
}

void MailController::onMailCheckStop() {
    engine::log("MailController::onMailCheckStop");
    unTick(&MailController::checkMail);
}

void MailController::checkMail() {
    engine::log("MailController::checkMail");
    // A tick does not have to lead to a request: the model can hold it back.
    if (model<MailModel>().isFreshable()) doGetMailAbstract();
}

void MailController::doGetMailAbstract() {
    engine::log("MailController::doGetMailAbstract");
    app->web->doGetMailAbsract(guarded(&MailController::onGetMailAbstractComplete));
}

void MailController::onGetMailAbstractComplete(const GetMailAbstractResult& reply) {
    engine::log("MailController::onGetMailAbstractComplete code =%d", reply.code);
    // A failed poll ends here without a message, and the old counts and fresh time stay as they
    // were.
    if (reply.code != 0) return;
    auto& mailbox = model<MailModel>();
    mailbox.updateFreshTime();
    mailbox.setTotal(reply.total);
    mailbox.setUnread(reply.unread);
    mailbox.setUnReceiveNum(reply.ungotattachnum);
    dispatchEvent(NTF_MAIL_UPDATE_COUNT);
}

void MailController::doGetMailList() {
    engine::log("MailController::doGetMailList");
    showWaiting();
    app->web->doGetMailList(model<MailModel>().getVersion(), guarded(&MailController::onGetMailListComplete));
}

void MailController::onGetMailListComplete(const GetMailListResult& reply) {
    engine::log("MailController >>> 获取邮件列表[code=%d]", reply.code);
    if (!acceptReply(reply)) return;
    auto& mailbox = model<MailModel>();
    mailbox.updateFreshTime();
    mailbox.updateMailList(reply.total, reply.unread, reply.ver, reply.curdate, reply.maxnum, reply.ungotattachnum,
                           reply.mails);
    dispatchEvent(NTF_SHOW_MAILLIST);
    dispatchEvent(NTF_MAIL_UPDATE_COUNT);
}

void MailController::doGetMailDetail(const std::string& id) {
    // A mail whose detail is already stored is shown without another request or waiting sign.
    if (model<MailModel>().isGotDetail(id)) return dispatchMailDetail(id);
    engine::log("MailController::doGetMailDetail");
    showWaiting();
    app->web->doGetMailDetail(id, guarded(&MailController::onGetMailDetailComplete));
}

void MailController::onGetMailDetailComplete(const GetMailDetailResult& reply) {
    engine::log("MailController >>> 获取邮件具体信息[code=%d]", reply.code);
    if (!acceptReply(reply)) return;
    model<MailModel>().updateMailContent(reply.mail);
    dispatchMailDetail(reply.mail.id);
}

void MailController::doGetMailAttach(const std::string& id) {
    engine::log("MailController::doGetMailAttach");
    showWaiting();
    app->web->doGetMailAttach(id, guarded(&MailController::onGetMailAttachComplete));
}

void MailController::onGetMailAttachComplete(const GetMailAttachResult& reply) {
    engine::log("MailController >>> 领取邮件附件奖励[code=%d]", reply.code);
    if (!acceptReply(reply)) return;
    // The mail is marked as claimed before NTF_MAIL_ATTACH goes out, so a listener that reads the
    // model finds the new state.
    model<MailModel>().updateMailAttach(reply.mailid, true);
    // Only beans are added to a balance here; for the other props the silent EVT_GET_PROPS_INFO
    // below asks for the stock again.
    for (const QYPROPINFO& prop : reply.attach) {
        if (prop.id == PropId::Beans) model<UserModel>().addMyMoney(prop.num);
    }
    dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
    dispatchEvent(NTF_MAIL_ATTACH, reply.attach);
    dispatchEvent(NTF_MAIL_UPDATE_COUNT);
}

void MailController::doDeleteMail(const std::string& id) {
    engine::log("MailController::doDeleteMail");
    showWaiting();
    app->web->doDeleteMail(id, guarded(&MailController::onDeleteMailComplete));
}

void MailController::onDeleteMailComplete(const DeleteMailResult& reply) {
    engine::log("MailController >>> 删除邮件[code=%d]", reply.code);
    // The pending id and the confirm dialog are cleared before the reply is judged, so a refused
    // deletion does not leave them behind.
    auto& mailbox = model<MailModel>();
    mailbox.setCurDelId(kNoMailId);
    dispatchEvent(NTF_REMOVE_CONFIRM);
    if (!acceptReply(reply)) return;

    // The deleted mail is taken out first, then the mails that came with the reply, if there are
    // some, are added. The events follow once the model is complete.
    mailbox.deleteMail(reply.mailid);
    if (!reply.mails.empty()) {
        mailbox.updateFreshTime();
        mailbox.addNewMail(reply.ver, reply.curdate, reply.mails);
    }
    dispatchEvent(NTF_MAIL_DELETE, reply.mailid);
    dispatchEvent(NTF_MAIL_UPDATE_COUNT);
    toast("删除成功");
}
