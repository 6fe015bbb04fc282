/*
 * Drives each tournament run as a chain of timed steps: join() checks the player and creates the
 * run, admitNext() fills the waiting room, and seat() takes the fee and opens the table. From then
 * on the table's hooks lead: score() updates the ranking once a hand is decided, and goOn()
 * schedules the next game, a promotion or the finish. Timers and hooks hold a reference to the
 * run, so end() cancels the timer and closes the table before it erases the run.
 */
#include "Tools/Sandbox/Dealer/Tournaments.h"

#include "Net/Socket/Protocol/commonProtocol.pb.h"

namespace sandbox {
namespace {

constexpr int kOk = 0;
constexpr int kUnknown = 1;
constexpr int kRunning = 2;
constexpr int kFeeLacking = 3;
constexpr int kTooPoor = 5;

constexpr int kEliminated = 1;
constexpr int kPromoted = 2;
constexpr int kPlaced = 3;

constexpr int kStartingScore = 1000;
constexpr std::int64_t kFirstStrangerId = 3000;
constexpr double kTimeBetweenEntrants = 1;
// The client shows the birds and the result of a hand for seven seconds.
constexpr double kTimeAfterHand = 9;
constexpr double kTimeBetweenGames = 3;

template <class Answer>
Answer answerOf(int result) {
    Answer answer;
    answer.set_resultid(result);
    return answer;
}

// Gives the first obstacle in the order tested. A config that names no minimum money reads as 0,
// and each fee is compared with the stock on its own.
int admission(const Player& player, const Json* config) {
    if (!config) return kUnknown;
    if (player.playing) return kRunning;
    if (player.money < (*config)["condition"]["money"].number()) return kTooPoor;
    for (const Json& fee : (*config)["cost"].items()) {
        if (player.count(fee["id"].integer()) < fee["num"].number()) return kFeeLacking;
    }
    return kOk;
}

}  // namespace

// The place in the field counted from 1, which is the rank only while the field is sorted;
// sendRanks() does that sorting.
int Tournaments::Run::rank() const {
    return static_cast<int>(std::ranges::find(field, static_cast<std::int64_t>(player), &Entrant::id) - field.begin()) +
           1;
}

Tournaments::Tournaments(GameServer& server, World& world, Dealer& dealer)
    : m_server(server), m_world(world), m_dealer(dealer) {
    server.on<REQJoinCompete>(MsgId::REQJoinCompete,
                              [this](Session& session, const auto& request) { join(session, request.cid()); });
    server.on<REQLeaveCompete>(MsgId::REQLeaveCompete, [this](Session& session, const auto&) { leave(session); });
    server.on<REQQuitCompete>(MsgId::REQQuitCompete, [this](Session& session, const auto&) {
        end(session.userId());
        session.send(MsgId::ACKQuitCompete, answerOf<ACKQuitCompete>(kOk));
    });
    server.onLogout([this](UserId player) { end(player); });
}

void Tournaments::join(Session& session, int id) {
    const UserId player = session.userId();
    const Json configs = replyFile("tournaments")["info"];
    const Json* config = configs.find("matchid", id);
    auto answer = answerOf<ACKJoinCompete>(admission(m_world.player(player), config));
    answer.set_cid(id);
    session.send(MsgId::ACKJoinCompete, answer);
    if (answer.resultid() != kOk) return;

    // A waiting or finished run may still exist. Left in place, its timer would fire on the same
    // map node that the new run fills.
    end(player);
    // At most three entrants are still to come: with num at 16 the run starts at 13, admitNext()
    // announces 14 at once, then 15 and 16 a second apart, and the field is seated a second later.
    const int waiting = std::max(0, (*config)["num"].integer() - 3);
    admitNext(m_runs[player] = {.player = player, .config = *config, .signedUp = waiting});
}

void Tournaments::leave(Session& session) {
    const auto found = m_runs.find(session.userId());
    // The field is empty in the waiting room, so leaving is open there and again once the run is
    // over. REQQuitCompete has no such check and ends the run even during a game.
    const bool isRunning = found != m_runs.end() && !found->second.field.empty() && !found->second.isOver;
    if (!isRunning) end(session.userId());
    session.send(MsgId::ACKLeaveCompete, answerOf<ACKLeaveCompete>(isRunning ? kRunning : kOk));
}

// Does nothing for a player without a run. A filled field is the sign that seat() has made a table
// to close.
void Tournaments::end(UserId player) {
    const auto found = m_runs.find(player);
    if (found == m_runs.end()) return;
    m_server.cancel(found->second.timer);
    if (!found->second.field.empty()) m_dealer.closeTable(player);
    m_runs.erase(found);
}

// The step gets the run by reference, which holds because std::map keeps its nodes in place while
// other players' runs come and go.
void Tournaments::later(Run& run, double seconds, void (Tournaments::*step)(Run&)) {
    run.timer = m_server.after(seconds, [this, &run, step] { (this->*step)(run); });
}

void Tournaments::admitNext(Run& run) {
    NTFPlayersChg notice;
    notice.set_currnum(++run.signedUp);
    m_server.send(run.player, MsgId::NTFPlayersChg, notice);
    const bool isFull = run.signedUp >= run.config["num"].integer();
    later(run, kTimeBetweenEntrants, isFull ? &Tournaments::seat : &Tournaments::admitNext);
}

// The fee is taken only now, so a player who leaves the waiting room loses nothing.
void Tournaments::seat(Run& run) {
    for (const Json& fee : run.config["cost"].items()) {
        LockedWorld(m_world)->player(run.player).take(fee["id"].integer(), fee["num"].number());
    }
    Table& table = m_dealer.seat(run.player, {.room = run.config["roominfo"], .movesBeans = false});
    // The first four places are the seats of the table and the rest are made up: place 4 becomes
    // id 3004, named 牌友5.
    for (int place = 0; place < run.signedUp; ++place) {
        run.field.push_back(
            place < kChangShaSeats
                ? Entrant{table.userAt(place), table.playerAt(place).nick, kStartingScore}
                : Entrant{kFirstStrangerId + place, "牌友" + std::to_string(place + 1), kStartingScore});
    }
    // The client reads the seats' scores from the rank list as the players sit down and as each result comes.
    sendRanks(run);
    // The hooks are set before open(), so the first hand already finds them.
    table.onHandStarting = [this, &run] { sendSchedule(run, true); };
    table.onHandDecided = [this, &run](const Outcome& outcome) { score(run, outcome); };
    table.onHandEnded = [this, &run](const Outcome&) { goOn(run); };
    table.open();
}

void Tournaments::startGame(Run& run) {
    if (Table* table = m_dealer.tableOf(run.player)) table->startHand();
}

// Seated entrants get the real points of the hand, the others a random draw from -4 to 4, each
// times the base point: 3 points at base 10 add 30. This must run before goOn(), which relies on
// the sorted field it leaves.
void Tournaments::score(Run& run, const Outcome& outcome) {
    Table& table = *m_dealer.tableOf(run.player);
    for (Entrant& entrant : run.field) {
        int points = m_world.random(-4, 4);
        for (int seat = 0; seat < kChangShaSeats; ++seat) {
            if (table.userAt(seat) == entrant.id) points = outcome.pointsOf(seat);
        }
        entrant.score += points * table.basePoint();
    }
    sendRanks(run);
}

// Games count from 1, so with games at 2 the first hand leads to another and the second closes the
// stage. With remainnum at 8, rank 8 is promoted and rank 9 goes to finish(), as does everyone
// after the last stage.
void Tournaments::goOn(Run& run) {
    const Json& stage = run.stages()[run.stage];
    if (run.game < stage["games"].integer()) {
        ++run.game;
        sendSchedule(run, false);
        later(run, kTimeAfterHand + kTimeBetweenGames, &Tournaments::startGame);
    } else if (run.stage + 1 < run.stages().size() && run.rank() <= stage["remainnum"].integer()) {
        // The field is sorted by score, so this cuts the lowest ranks; the check above ensures
        // that the player is not among them.
        run.field.resize(stage["remainnum"].integer());
        ++run.stage;
        run.game = 1;
        sendSchedule(run, false);
        later(run, kTimeAfterHand, &Tournaments::promote);
    } else {
        later(run, kTimeAfterHand, &Tournaments::finish);
    }
}

void Tournaments::promote(Run& run) {
    NTFCompeteResult result;
    result.set_userid(static_cast<std::int64_t>(run.player));
    result.set_rank(run.rank());
    result.set_type(kPromoted);
    m_server.send(run.player, MsgId::NTFCompeteResult, result);
    sendRanks(run);
    later(run, kTimeBetweenGames, &Tournaments::startGame);
}

// No further step is scheduled. The run stays, marked as over, until end() removes it.
void Tournaments::finish(Run& run) {
    run.isOver = true;
    const Json::Array& prizes = run.config["reward"].items();
    // With three prize lists, rank 3 takes prizes[2] and rank 4 is reported as eliminated.
    const bool isPlaced = run.rank() <= std::ssize(prizes);
    NTFCompeteResult result;
    result.set_userid(static_cast<std::int64_t>(run.player));
    result.set_rank(run.rank());
    result.set_score(run.field[run.rank() - 1].score);
    result.set_type(isPlaced ? kPlaced : kEliminated);
    for (const Json& prize : isPlaced ? prizes[run.rank() - 1].items() : Json::Array{}) {
        Prop& prop = *result.add_rewards();
        prop.set_propid(prize["id"].integer());
        prop.set_propnum(prize["num"].integer());
        prop.set_type(prize["type"].integer());
        // A prize with id 0 is sent to the client but adds nothing to the account.
        if (prop.propid() != 0) LockedWorld(m_world)->player(run.player).give(prop.propid(), prop.propnum());
    }
    m_server.send(run.player, MsgId::NTFCompeteResult, result);
}

void Tournaments::sendRanks(Run& run) {
    // Entrants with equal scores keep their previous order.
    std::ranges::stable_sort(run.field, std::greater{}, &Entrant::score);
    NTFRankInfo notice;
    for (const Entrant& entrant : run.field) {
        RankInfoItem& item = *notice.add_items();
        item.set_userid(entrant.id);
        item.set_rank(notice.items_size());
        item.set_score(entrant.score);
        item.mutable_uinfo()->set_nick(entrant.nick);
    }
    m_server.send(run.player, MsgId::NTFRankInfo, notice);
}

void Tournaments::sendSchedule(const Run& run, bool isPlaying) {
    NTFCompeteSchedule notice;
    notice.set_processid(run.stages()[run.stage]["processid"].integer());
    notice.set_games(run.game);
    // This is true only after a promotion, because goOn() otherwise raises game to at least 2
    // before it calls here.
    notice.set_riseinrank(!isPlaying && run.game == 1);
    notice.set_playing(isPlaying);
    m_server.send(run.player, MsgId::NTFCompeteSchedule, notice);
}

}  // namespace sandbox
