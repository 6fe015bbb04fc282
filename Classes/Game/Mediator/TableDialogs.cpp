/*
 * Opens dialogs of other features on the dialog layer, each made anew per call.
 */
#include "Game/Mediator/TableDialogs.h"

#include "Hall/Help/PlayingMethodDialog.h"
#include "Hall/Settings/SettingDialog.h"
#include "Welfare/Gifts/LevelUpDialog.h"

void showTableSettings() {
    appView->addTo(LAYER::Dialogs, make<SettingDialog>(SettingDialog::SHOWTYPE::Game));
}

void showPlayingMethod() {
    appView->addTo(LAYER::Dialogs, make<PlayingMethodDialog>());
}

void showLevelUp(const QYLEVELUPCONFIG& level) {
    constexpr float kShowTime = 5;
    if (!level.update) return;
    const auto dialog = make<LevelUpDialog>(level);
    appView->addTo(LAYER::Dialogs, dialog);
    // The delay runs on the dialog itself, so nothing here has to keep a pointer to it or a timer
    // for it.
    dialog->run(act::sequence(act::delay(kShowTime), act::removeSelf()));
}
