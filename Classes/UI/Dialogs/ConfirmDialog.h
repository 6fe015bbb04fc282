#pragma once

#include "Shared/Records/DialogRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// A yes-or-no question. Only the back key removes it directly: otherwise it sends NTF_REMOVE_CONFIRM, and the mediator
// that showed it takes it away.
class ConfirmDialog : public BaseDialog {
public:
    explicit ConfirmDialog(const QYCONFIRMINFO& info);

protected:
    void onClose() override;

private:
    void addLine(const RefPtr<Label>& line, float y);
    static void onMenuConfirm(ConfirmKind kind);
};
