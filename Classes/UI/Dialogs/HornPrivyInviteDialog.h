#pragma once

#include "Shared/Records/RoomRecords.h"
#include "UI/Dialogs/BaseTipDialog.h"

// Offers to spend a loudspeaker on calling players into a private room.
struct HornPrivyInviteDialog : BaseTipDialog {
    HornPrivyInviteDialog(int roomNumber, const QYROOM& room);
};
