#pragma once

#include "Game/Offline/OfflineMenuLayer.h"

// The menu from which the Changsha game against robots is started.
class CSOfflineLayer : public OfflineMenuLayer {
public:
    CSOfflineLayer() { addMode(PLAY_TYPE::ChangSha, "changsha/button/btn_offline_changsha.png", 200); }
};
