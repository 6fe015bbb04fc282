#include "Hall/Rooms/GameRoomMediator.h"

#include "Game/Model/OnlineModel.h"
#include "Hall/Model/RoomModel.h"
#include "Hall/Rooms/GameRoomLayer.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "UI/Flow/OnlineCheck.h"

GameRoomMediator::GameRoomMediator() : Mediator(NAME) {
    on(NTF_SELECT_ROOM, &GameRoomMediator::onSelectRoom);
    on(NTF_SCENE_EXIT, [this] { m_layer->onExitAnimation(); });
}

void GameRoomMediator::onRegister() {
    const auto rooms = model<RoomModel>().getRoomListByPlayType(model<OnlineModel>().getPlayType());
    m_layer.show(LAYER::Main, make<GameRoomLayer>(rooms));
}

void GameRoomMediator::onSelectRoom(int roomId) {
    if (isOnlineState()) dispatchEvent(EVT_COMMON_ENTER, roomId);
}
