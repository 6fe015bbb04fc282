#pragma once

#include "UI/Dialogs/BaseDialog.h"

// Asks whether to download the newer version of an installed game. Either answer, the back key included, gives the
// game's icon back to the row.
class NewVersionTipDialog : public BaseDialog {
public:
    explicit NewVersionTipDialog(int gameId);

    int getGameId() const { return m_gameId; }

protected:
    void onClose() override;
    void onPressKeyBack() override;

private:
    void onUpdate();

    int m_gameId;
};
