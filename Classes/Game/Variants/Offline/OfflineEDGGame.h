#pragma once

#include "Game/Variants/Offline/RoreDiOfflineGame.h"

// Er-Ding-Guai against one robot: after the deal both seats choose a suit that they must get rid of.
class OfflineEDGGame : public RoreDiOfflineGame {
public:
    OfflineEDGGame();

private:
    void onDealShown() override;
    void onSelectMissing(int suit) override;
    void checkMissingSuit() override;
    void logMyOptions(const char* step, const QYOPTDATA& options) const override;
    void onOptionAuto(bool isOn) override;

    void addMissingSuit(int seat, int suit);
};
