#include "Hall/Update/AppUpdate.h"

#include "App/Framework/App.h"
#include "App/Framework/HostServices.h"
#include "Hall/Update/CheckUpdateDialog.h"
#include "Shared/Events/HallEvents.h"

void AppUpdate::doAutoCheckUpdate() {
    if (!std::exchange(m_isChecking, true)) doCheckUpdate();
}

void AppUpdate::doManualCheckUpdate() {
    m_isManual = true;
    showWaiting();
    doAutoCheckUpdate();
}

void AppUpdate::doCheckUpdate() {
    app->host->checkUpdate({.onBegan = guarded(&AppUpdate::onCheckUpdateBegan),
                            .onNoUpdate = guarded(&AppUpdate::onCheckUpdateResultWithoutUpdate),
                            .onUpdate = guarded(&AppUpdate::onCheckUpdateResultWithUpdate)});
}

void AppUpdate::onCheckUpdateBegan() {
    if (m_isManual) showWaiting();
}

void AppUpdate::onCheckUpdateResultWithoutUpdate() {
    endCheck(false);
    dispatchEvent(NTF_CHECKUPDATE_NEW);
}

void AppUpdate::onCheckUpdateResultWithUpdate(const ClientUpdate& update) {
    endCheck(true);
    runningScene()->add(make<CheckUpdateDialog>(update));
}

void AppUpdate::endCheck(bool hasUpdate) {
    m_isManual = m_isChecking = false;
    m_hasUpdate = hasUpdate;
    hideWaiting();
}
