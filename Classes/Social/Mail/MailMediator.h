#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/PropRecords.h"

class MailDetailDialog;
class MailListDialog;

// Opens and closes the mailbox and the mail that is being read.
class MailMediator : public Mediator {
public:
    static constexpr auto NAME = "MailMediator";

    MailMediator();

private:
    void onShowMailList();
    void onShowMailDetail(const std::string& id);
    void onMailAttach(const std::vector<QYPROPINFO>& props);
    void onMailDelete();

    ViewSlot<MailListDialog> m_list;
    ViewSlot<MailDetailDialog> m_detail;
};
