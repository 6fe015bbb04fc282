/*
 * Chooses on each call, so the answer follows a change of play type.
 */
#include "Game/Model/CurrentGameModel.h"

#include "ChangSha/Model/CSGameModel.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"

GameModelBase& currentGameModel() {
    if (model<OnlineModel>().getPlayType() == PLAY_TYPE::ChangSha) return model<CSGameModel>();
    return model<GameModel>();
}
