#pragma once

#include "UI/Dialogs/BaseTipDialog.h"

// The first question before leaving a running online table; it warns of the penalty.
struct EscapeDialog : BaseTipDialog {
    EscapeDialog();
};

// The last question before leaving a running game.
struct EscapeConfirmDialog : BaseTipDialog {
    enum class Table { Offline, Online };

    explicit EscapeConfirmDialog(Table table);
};

// The question before the application ends.
struct ExitConfirmDialog : BaseTipDialog {
    ExitConfirmDialog();
};
