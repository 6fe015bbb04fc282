#pragma once

#include "Game/Model/GameModelBase.h"

// The model that the game of the current play type writes: the Changsha one, or the one of all other rule sets.
GameModelBase& currentGameModel();
