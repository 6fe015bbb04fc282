#pragma once

#include "Shared/Records/Basics.h"
#include "UI/Dialogs/BaseTipDialog.h"

// Promises beans for a review and sends the player to the store's page.
class CommentConfirmDialog : public BaseTipDialog {
public:
    CommentConfirmDialog(Money reward, Money extraReward);
};
