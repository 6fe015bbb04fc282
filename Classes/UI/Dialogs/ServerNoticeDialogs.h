#pragma once

#include "UI/Dialogs/BaseTipDialog.h"

// A notice of the game server with a fixed text. It has no close button and ignores blank taps; the back key closes it
// without sending anything.
class ServerNoticeDialog : public BaseTipDialog {
protected:
    ServerNoticeDialog(const std::string& text, const std::vector<ButtonElement>& buttons);
};

struct GameServerCloseDialog : ServerNoticeDialog {
    GameServerCloseDialog();
};

struct GameMultipleLoginDialog : ServerNoticeDialog {
    GameMultipleLoginDialog();
};

struct GameServerNoMatchInfoDialog : ServerNoticeDialog {
    GameServerNoMatchInfoDialog();
};

struct GameServerFailedDialog : ServerNoticeDialog {
    GameServerFailedDialog();
};

struct GameServiceCloseDialog : ServerNoticeDialog {
    GameServiceCloseDialog();
};

struct GameJoinFailedDialog : ServerNoticeDialog {
    GameJoinFailedDialog();
};

struct GameLowVersionDialog : ServerNoticeDialog {
    GameLowVersionDialog();
};

struct GameKickTrusteeshipDialog : ServerNoticeDialog {
    GameKickTrusteeshipDialog();
};

struct GameKickNoReadyDialog : ServerNoticeDialog {
    GameKickNoReadyDialog();
};

struct GameKickStartDialog : ServerNoticeDialog {
    GameKickStartDialog();
};

struct GameNotSupportedDialog : ServerNoticeDialog {
    GameNotSupportedDialog();
};
