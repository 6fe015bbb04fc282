#pragma once

#include "Shared/Records/GiftRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// Greets a new account with its starting beans. Its only way out is a quick game, whose scene takes it away.
class NewPlayerGiftBagDialog : public BaseDialog {
public:
    explicit NewPlayerGiftBagDialog(const QYNEWPLAYERINFO& gift);

protected:
    void onPressKeyBack() override {}

private:
    void addPanels(const QYNEWPLAYERINFO& gift);
    static void onMenuCall();
};
