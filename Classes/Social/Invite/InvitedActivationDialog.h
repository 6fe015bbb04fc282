#pragma once

#include "Shared/Records/InvitedRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// What the activation brings, or what the player still lacks for it.
class InvitedActivationDialog : public BaseDialog {
public:
    explicit InvitedActivationDialog(const QYINVITEDACTIVATEINFO& info);

private:
    void addSuccess(const QYINVITEDACTIVATEINFO& info);
    void addFailure(const QYINVITEDACTIVATEINFO& info);
    void addLine(float y, const char* mark, const std::string& text, const std::string& remark = {});
};
