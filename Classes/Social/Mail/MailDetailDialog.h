#pragma once

#include "Shared/Records/MailRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// One mail: its text, its props and the button that claims them or follows its link.
class MailDetailDialog : public BaseDialog {
public:
    explicit MailDetailDialog(QYMAIL mail);

    const std::string& getMailId() const { return m_mail.id; }
    // Brings the button up to date.
    void updateData(QYMAIL mail);

protected:
    void onClose() override;

private:
    void addBody();
    void updateMenu();
    RefPtr<Button> createActionButton();
    void followInnerLink();

    QYMAIL m_mail;
    Node* m_menu;
};
