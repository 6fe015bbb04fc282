#pragma once

#include <string>

#include "App/Config/Constants.h"
#include "Engine/Core/Format.h"

namespace version {

// The JSON text that tells the web server what this client holds. No sub-game has a version of its own.
inline std::string getVersionParameter() {
    return engine::format(R"({"gameverlist":[],"maingameid":%d,"lobbyver":"%s"})", TARVO_GAME_ID, LOBBY_VERSION);
}

}  // namespace version
