#pragma once

#include <string>

#include "Shared/Events/Event.h"

// A tester pointed the game at another web server, or back at the deployment's.
inline constexpr Event<> NTF_SERVER_HOST_CHANGED{"NTF_SERVER_HOST_CHANGED"};

namespace developer {

// The web server's host: the stored override when there is one, otherwise the deployment's.
std::string getServerHost();
// An empty host removes the override.
void setServerHost(const std::string& host);

}  // namespace developer
