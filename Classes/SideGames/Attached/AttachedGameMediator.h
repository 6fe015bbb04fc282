#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/AttachedGameRecords.h"

class AttachedGameList;
class NewVersionTipDialog;

// Shows the row of attached games in their scene and follows their downloads on it.
class AttachedGameMediator : public Mediator {
public:
    static constexpr auto NAME = "AttachedGameMediator";

    AttachedGameMediator();

    void onRegister() override { showList(); }

    // Whether the player is logged in; one who is not gets the dialog that says so.
    static bool isOnlineState();

private:
    void showList();
    void onDownloadProgress(const DownloadPercent& progress);
    void onDownloadResult(const DownloadResult& result);
    void onSceneExit();
    void onNewVersionTip(int id);

    ViewSlot<AttachedGameList> m_list;
    ViewSlot<NewVersionTipDialog> m_tip;
};
