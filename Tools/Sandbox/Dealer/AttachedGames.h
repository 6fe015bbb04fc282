#pragma once

namespace sandbox {

class GameServer;
class World;

// Has the game server play the server's half of the sample attached game in AttachedGames/tapgame: every tap on the
// coin wins a fixed prize, and the answer carries the new balance.
void serveAttachedGames(GameServer& server, World& world);

}  // namespace sandbox
