/*
 * Puts the world, the web server and the game server together and tells the world which ports they
 * took. The features then register on the game server, with the dealer made before the
 * tournaments, table talk and private series that are handed it. Nothing here drives the game
 * server.
 */
#include "Tools/Sandbox/Sandbox.h"

#include "BuildPaths.h"
#include "Tools/Sandbox/Dealer/AttachedGames.h"
#include "Tools/Sandbox/Dealer/Dealer.h"
#include "Tools/Sandbox/Dealer/PrivateSeries.h"
#include "Tools/Sandbox/Dealer/TableTalk.h"
#include "Tools/Sandbox/Dealer/Tournaments.h"

namespace sandbox {

Sandbox::Sandbox(const Options& options)
    : m_world(options.dataFolder, options.seed),
      m_web(m_world, options.webPort, options.resourceFolder.empty() ? build::kResourceDir : options.resourceFolder),
      m_game(m_world.mutex(),
             [this](UserId user, const std::string& key) { return world()->isSessionValid(user, key); }) {
    world()->gamePort = m_game.port();
    m_world.tellWhereItServes("web " + host() + "\ngame 127.0.0.1:" + std::to_string(m_game.port()) + "\n");
    m_dealer = std::make_unique<Dealer>(m_game, m_world);
    m_tournaments = std::make_unique<Tournaments>(m_game, m_world, *m_dealer);
    serveTableTalk(m_game, m_world, *m_dealer);
    hostPrivateSeries(*m_dealer, m_game, m_world);
    serveAttachedGames(m_game, m_world);
}

Sandbox::~Sandbox() {
    // The dealer and the tournaments are destroyed before m_game, so a serving thread must end
    // here or its handlers could still reach them.
    m_game.stop();
}

}  // namespace sandbox
