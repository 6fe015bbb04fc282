#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "Shared/Records/MailRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// Unread mails, then those with props to claim, then the rest; each group newest first. An unknown status is left out.
std::vector<QYMAIL> sortMailList(std::vector<QYMAIL> mails);

// The mailbox.
class MailListDialog : public BaseDialog {
public:
    explicit MailListDialog(const std::vector<QYMAIL>& mails);

    void onDelMail(const std::vector<QYMAIL>& mails);

private:
    void updateHints();

    std::vector<QYMAIL> m_mails;
    engine::TableView* m_table;
    Label* m_unreadHint;
    Node* m_emptyHint;
};
