#pragma once

#include "UI/Dialogs/BaseDialog.h"

// The server's picture that explains the invitation levels.
struct InvitedLevelDialog : BaseDialog {
    explicit InvitedLevelDialog(const std::string& pictureUrl);
};
