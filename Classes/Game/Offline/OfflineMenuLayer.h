#pragma once

#include "Shared/Records/Basics.h"
#include "UI/Kit.h"

// A menu from which games against robots are started.
class OfflineMenuLayer : public Layer {
public:
    void showExpInfo(int totalFan);
    // Has the digits of the level and the total fan drawn while the screen before stands, for the frame that opens
    // this one.
    static void drawDigitsAhead();

protected:
    OfflineMenuLayer();

    // A button that enters a game, so far right of the middle.
    void addMode(PLAY_TYPE playType, const std::string& picture, float offset);
    bool onKeyReleased(Key key) override;
};
