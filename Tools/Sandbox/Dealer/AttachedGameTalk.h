#pragma once

namespace sandbox {

class GameServer;

// Stands in for the servers of the attached games: each of their messages comes back to its sender as it was sent.
void serveAttachedGames(GameServer& server);

}  // namespace sandbox
