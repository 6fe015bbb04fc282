#pragma once

#include "Shared/Events/OnlineGameEvents.h"
#include "UI/Dialogs/BaseTipDialog.h"

// The question before the last player leaves a private room, which is then given up.
struct PrivyOnlyOneDialog : BaseTipDialog {
    PrivyOnlyOneDialog()
        : BaseTipDialog("房间里就剩你了，离开后房间将被收回，确认离开？",
                        {{"取 消"}, leavesBy(EVT_LEAVE_GAME, "确 认", LabelButtonStyle::BorderYellowM)}) {}
};
