#pragma once

#include "UI/Dialogs/BaseDialog.h"

// The scoring hands as one long picture, the same at every table.
struct PlayingMethodDialog : BaseDialog {
    PlayingMethodDialog();
};
