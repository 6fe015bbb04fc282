#pragma once

namespace sandbox {

class Dealer;
class GameServer;
class World;

// Has the game server answer chat, thrown props and the loudspeaker.
void serveTableTalk(GameServer& server, World& world, Dealer& dealer);

}  // namespace sandbox
