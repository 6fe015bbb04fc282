#pragma once

#include "App/Framework/Mediator.h"

class GameRoomLayer;

// Shows the rooms of the chosen play type and asks for entry to the one that is tapped.
class GameRoomMediator : public Mediator {
public:
    static constexpr auto NAME = "GameRoomMediator";

    GameRoomMediator();

    void onRegister() override;

private:
    void onSelectRoom(int roomId);

    ViewSlot<GameRoomLayer> m_layer;
};
