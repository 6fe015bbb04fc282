#pragma once

#include "UI/Dialogs/BaseEditDialog.h"

// Asks for an inviter's code. It stays open until the code has been accepted.
class InvitedInputDialog : public BaseEditDialog {
public:
    InvitedInputDialog();

private:
    void onConfirm() const;
};
