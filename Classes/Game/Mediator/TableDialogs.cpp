#include "Game/Mediator/TableDialogs.h"

#include "Welfare/Gifts/LevelUpDialog.h"

// SettingDialog and PlayingMethodDialog do not exist yet, so these open nothing.

void showTableSettings() {}

void showPlayingMethod(PLAY_TYPE) {}

void showLevelUp(const QYLEVELUPCONFIG& level) {
    constexpr float kShowTime = 5;
    if (!level.update) return;
    const auto dialog = make<LevelUpDialog>(level);
    appView->addTo(LAYER::Dialogs, dialog);
    dialog->run(act::sequence(act::delay(kShowTime), act::removeSelf()));
}
