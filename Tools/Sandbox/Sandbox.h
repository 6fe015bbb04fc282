#pragma once

#include <memory>
#include <string>

#include "Tools/Sandbox/Socket/GameServer.h"
#include "Tools/Sandbox/Web/WebServer.h"
#include "Tools/Sandbox/World.h"

namespace sandbox {

class Dealer;
class Tournaments;

struct Options {
    std::string dataFolder;      // keeps the players across restarts; empty forgets them
    std::string resourceFolder;  // served under "/res/"; empty serves the stand-in package
    int webPort = 0;             // 0 takes a free port
    unsigned seed = 1;
};

// A stand-in for the servers that the game talks to. It listens on loopback from construction to destruction.
class Sandbox {
public:
    // Throws std::runtime_error when a port or the data folder cannot be used.
    explicit Sandbox(const Options& options = {});
    ~Sandbox();

    // "127.0.0.1:port": the game's web server and update server.
    std::string host() const { return m_web.host(); }
    WebServer& web() { return m_web; }
    // It serves only while it is driven: in real time by the program, frame by frame by the driver.
    GameServer& game() { return m_game; }
    Dealer& dealer() { return *m_dealer; }
    LockedWorld world() { return LockedWorld(m_world); }

    // After this a login lands in a quiet hall: no gift, sign-in, notice or activity opens by itself.
    void switchOffStartUpPopUps() { world()->startUpPopUps = false; }

private:
    World m_world;
    WebServer m_web;
    GameServer m_game;
    std::unique_ptr<Dealer> m_dealer;
    std::unique_ptr<Tournaments> m_tournaments;
};

}  // namespace sandbox
