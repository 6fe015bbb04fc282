#pragma once

#include "Tools/Sandbox/Dealer/Dealer.h"

namespace sandbox {

// Runs a tournament for each player who signs up. Robots fill the field; the player's games are dealt at a real table,
// and the scores of the other tables are made up.
class Tournaments {
public:
    Tournaments(GameServer& server, World& world, Dealer& dealer);

private:
    struct Entrant {
        std::int64_t id = 0;
        std::string nick;
        int score = 0;
    };
    struct Run {
        UserId player = 0;
        Json config;
        int signedUp = 0;
        std::size_t stage = 0;
        int game = 1;
        // By rank; empty until the field is full.
        std::vector<Entrant> field;
        bool isOver = false;
        Timers::Id timer{};

        const Json::Array& stages() const { return config["processcfg"].items(); }
        int rank() const;
    };

    void join(Session& session, int id);
    void leave(Session& session);
    void end(UserId player);
    void later(Run& run, double seconds, void (Tournaments::*step)(Run&));

    void admitNext(Run& run);
    void seat(Run& run);
    void startGame(Run& run);
    void score(Run& run, const Outcome& outcome);
    void goOn(Run& run);
    void promote(Run& run);
    void finish(Run& run);

    void sendRanks(Run& run);
    void sendSchedule(const Run& run, bool isPlaying);

    GameServer& m_server;
    World& m_world;
    Dealer& m_dealer;
    std::map<UserId, Run> m_runs;
};

}  // namespace sandbox
