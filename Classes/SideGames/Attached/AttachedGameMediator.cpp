/*
 * Connects the list view with the events of the attached games. The row is built from the model on
 * registration and again whenever NTF_ATTACHED_GAME_LIST arrives. Progress and results are passed
 * to the icon of their game, and the update question opens as a dialog that answers by events of
 * its own.
 */
#include "SideGames/Attached/AttachedGameMediator.h"

#include "Shared/Events/AttachedGameEvents.h"
#include "Shared/Events/HallEvents.h"
#include "SideGames/Attached/AttachedGameList.h"
#include "SideGames/Attached/NewVersionTipDialog.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "UI/Flow/OnlineCheck.h"
#include "UI/Kit.h"

AttachedGameMediator::AttachedGameMediator() : Mediator(NAME) {
    on(NTF_ATTACHED_GAME_LIST, &AttachedGameMediator::showList);
    on(NTF_DOWNLOAD_PROGRESS, &AttachedGameMediator::onDownloadProgress);
    on(NTF_DOWNLOAD_RESULT, &AttachedGameMediator::onDownloadResult);
    on(NTF_SCENE_EXIT, &AttachedGameMediator::onSceneExit);
    on(NTF_NEW_VERSION_TIP, &AttachedGameMediator::onNewVersionTip);
}

bool AttachedGameMediator::isOnlineState() {
    // The leading colons pick the free function; without them this method would call itself.
    return ::isOnlineState();
}

void AttachedGameMediator::showList() {
    m_list.show(AppView::getInstance()->getLayer(LAYER::Main),
                make<AttachedGameList>(model<AttachedGameModel>().getAttachedGameList()),
                {.at = WindowUtil::sizeDevice.center(), .anchor = Anchor::Center, .scale = WindowUtil::scaleFit});
}

void AttachedGameMediator::onDownloadProgress(const DownloadPercent& progress) {
    // Downloads do not depend on the row, so reports can come while none is shown.
    if (!m_list) return;
    // Repeated with each report, because a row built during a download starts with its active
    // icons enabled.
    m_list->setMenuItemEnable(progress.gameid, false);
    m_list->updatePercent(progress.gameid, progress.percent);
}

void AttachedGameMediator::onDownloadResult(const DownloadResult& result) {
    if (!m_list) return;
    // The result code is not looked at: success, failure and a declined update all free the icon.
    m_list->setMenuItemEnable(result.gameid, true);
    m_list->setProcessVisible(result.gameid, false);
}

void AttachedGameMediator::onSceneExit() {
    if (m_list) m_list->onExitAnimation();
}

void AttachedGameMediator::onNewVersionTip(int id) {
    m_tip.show(LAYER::Dialogs, make<NewVersionTipDialog>(id));
}
