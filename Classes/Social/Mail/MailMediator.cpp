/*
 * Answers mail notifications by filling two view slots, one for the list and one for the opened
 * mail, with dialogs built from MailModel. The dialogs hold copies, so changes in the model are
 * handed on to them here.
 */
#include "Social/Mail/MailMediator.h"

#include "Shared/Events/MailEvents.h"
#include "Shop/Model/PropModel.h"
#include "Social/Mail/MailDetailDialog.h"
#include "Social/Mail/MailListDialog.h"
#include "Social/Model/MailModel.h"
#include "Welfare/Rewards/GetAwardsAction.h"

MailMediator::MailMediator() : Mediator(NAME) {
    on(NTF_SHOW_MAILLIST, &MailMediator::onShowMailList);
    on(NTF_REMOVE_MAILLIST, [this] { m_list.remove(); });
    on(NTF_SHOW_MAILDETAIL, &MailMediator::onShowMailDetail);
    on(NTF_MAIL_ATTACH, &MailMediator::onMailAttach);
    on(NTF_MAIL_DELETE, &MailMediator::onMailDelete);
}

void MailMediator::onShowMailList() {
    m_list.show(LAYER::Dialogs, make<MailListDialog>(model<MailModel>().getMailList()));
}

void MailMediator::onShowMailDetail(const std::string& id) {
    m_detail.show(LAYER::OverDialogs, make<MailDetailDialog>(model<MailModel>().getMail(id)));
}

void MailMediator::onMailAttach(const std::vector<QYPROPINFO>& props) {
    if (!m_detail) return;
    showAwards(model<PropModel>().getPropCfgInfos(props));
    // Reads the record anew by its id, so the model must already hold the claimed state when this
    // event arrives.
    m_detail->updateData(model<MailModel>().getMail(m_detail->getMailId()));
}

void MailMediator::onMailDelete() {
    if (m_list) m_list->onDelMail(model<MailModel>().getMailList());
}
