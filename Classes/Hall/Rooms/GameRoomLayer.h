#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/RoomRecords.h"

// The rooms of one play type, in two columns that scroll when they do not fit.
class GameRoomLayer : public Layer {
public:
    explicit GameRoomLayer(const std::vector<QYROOM>& rooms);

    void onExitAnimation();
};
