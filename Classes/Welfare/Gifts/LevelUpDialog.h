#pragma once

#include "Shared/Records/GiftRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// Congratulates the player on a new level and lists its rewards, which the server has already credited. A tap beside
// it or the back key closes it.
class LevelUpDialog : public BaseDialog {
public:
    explicit LevelUpDialog(const QYLEVELUPCONFIG& level);
};
