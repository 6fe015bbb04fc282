#pragma once

#include "Account/Security/SecurityForm.h"
#include "Shared/Records/AccountRecords.h"

// The real-name form, or the masked record of a player who has handed it in. The interrupted action is resumed when the
// player closes the dialog, but not when a submission takes it away.
class CertificationDialog : public SecurityForm {
public:
    static constexpr int kNameTag = 10;
    static constexpr int kIdTag = 11;

    CertificationDialog(const QYREALNAMEINFO& record, QYEVENTINFO resume);

private:
    void addForm();
    void addRecord(const QYREALNAMEINFO& record, const std::string& image);
    void onMenuConfirm();
    void dismiss() override;

    QYEVENTINFO m_resume;
};
