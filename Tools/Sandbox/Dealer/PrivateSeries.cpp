/*
 * Answers a request to join a private room by seating the player at a table and following the
 * hands played there. Two callbacks share one Series: as a hand starts it is begun if needed and
 * announced, and as a hand ends its points are added. After the last hand of a series the totals
 * are sent and the record goes into the player's notes. The table then carries on, and its next
 * hand begins a new series.
 */
#include "Tools/Sandbox/Dealer/PrivateSeries.h"

#include "App/Util/Base64.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Tools/Sandbox/Dealer/Notices.h"

namespace sandbox {
namespace {

constexpr int kJoined = 0;
constexpr int kFailed = 1;
constexpr int kBirdsRule = 1;
constexpr int kHandWinsRule = 2;

// The rules chosen when the room was opened, as far as the hands play them.
void applyRules(const std::string& options, Table::Setup& setup) {
    RuleOptionList list;
    // Options that cannot be parsed leave the table with the defaults of its setup.
    if (!list.ParsePartialFromString(util::base64::decode(options))) return;
    for (const RuleOption& option : list.options()) {
        // Values outside 0 to 2 are pulled to the nearer end, so 5 gives 2 birds.
        if (option.id() == kBirdsRule) setup.birds = std::clamp(option.value(), 0, 2);
        if (option.id() == kHandWinsRule) setup.allowsHandWins = option.value() == 1;
    }
}

// This is what brings up the player's ready button.
void announceSitDown(Table& table) {
    NTFTableEvent events;
    addEvent(events, TableEvent::SitDown, table.userAt(table.playerSeat()));
    // Index 0 is the event that addEvent has just put into the empty list.
    events.mutable_event_list(0)->set_seat_id(table.playerSeat());
    table.sendToAll(MsgId::NTFTableEvent, events);
}

// One series of a room, as it is played and as the records keep it.
struct Series {
    NTFPrivyReport report;
    Json record;

    void begin(Table& table, std::int64_t now) {
        // Only the lines are cleared, not the whole report, because total_games is set once on
        // joining and must last through every series.
        report.clear_report_list();
        report.set_starttime(static_cast<int>(now));
        // The start time keeps the ids of a room's series apart: table 12 started at 5000 gives
        // R12-5000.
        record = Json{{"reportid", "R" + std::to_string(table.room()["tableid"].integer()) + "-" + std::to_string(now)},
                      {"tableid", table.room()["tableid"]},
                      {"time", now},
                      {"info", Json::array()},
                      {"detail", Json::array()}};
        // One line per seat in seat order, in the report and in the record alike. count finds them
        // by using the seat as index.
        for (int seat = 0; seat < kChangShaSeats; ++seat) {
            report.add_report_list()->set_userid(table.userAt(seat));
            record["info"].push(
                {{"userid", table.userAt(seat)}, {"nick", table.playerAt(seat).nick}, {"score", 0}, {"seatid", seat}});
        }
    }

    void count(Table& table, const Outcome& outcome, std::int64_t now) {
        Json hand{{"time", now}, {"players", Json::array()}};
        for (int seat = 0; seat < kChangShaSeats; ++seat) {
            // The score is in base points and win_score is not: 6 points at a base of 2 add 12 to
            // the score and 6 to win_score.
            const int score = outcome.pointsOf(seat) * table.basePoint();
            PrivyReportItem& line = *report.mutable_report_list(seat);
            line.set_score(line.score() + score);
            line.set_win_score(line.win_score() + outcome.pointsOf(seat));
            record["info"].items()[seat]["score"] += score;
            hand["players"].push({{"score", score}});
        }
        record["detail"].push(hand);
    }
};

void announceHand(Table& table, Series& series, std::int64_t now) {
    // The remainder restarts the count for each series. With four hands to a series, handsPlayed 4
    // gives 0, which begins a new series and announces hand 1, and 5 announces hand 2.
    const int played = table.handsPlayed() % series.report.total_games();
    if (played == 0) series.begin(table, now);
    NTFContinueSchedule schedule;
    schedule.set_count_all(series.report.total_games());
    schedule.set_count_idx(played + 1);
    table.sendToAll(MsgId::NTFContinueSchedule, schedule);
}

// The finished series goes first in the records of the player.
void keepRecord(World& world, UserId player, const Json& record) {
    Json& records = world.player(player).notes["privateSeries"];
    // A player without earlier records has a null note, which must become an array before anything
    // can be inserted.
    if (records.isNull()) records = Json::array();
    auto& items = records.items();
    items.insert(items.begin(), record);
}

}  // namespace

void hostPrivateSeries(Dealer& dealer, GameServer& server, World& world) {
    server.on<REQPrivyJoinGame>(
        MsgId::REQPrivyJoinGame, [&dealer, &world](Session& session, const REQPrivyJoinGame& request) {
            const auto found = world.privateTables.find(request.tableid());
            ACKPrivyJoinGame answer;
            answer.set_result_id(found == world.privateTables.end() ? kFailed : kJoined);
            session.send(MsgId::ACKPrivyJoinGame, answer);
            // The answer is sent in either case, but an unknown room gets no table.
            if (answer.result_id() != kJoined) return;

            const Json room = found->second.room.with({{"tableid", found->first}});
            Table::Setup setup{.id = found->first, .room = room, .startsAtOnce = false};
            applyRules(found->second.options, setup);
            Table& table = dealer.seat(session.userId(), std::move(setup));
            // Shared, because both callbacks go on using it after this handler has returned.
            const auto series = std::make_shared<Series>();
            // At least 1, since the number of hands is used as a divisor both when a hand starts
            // and when it ends.
            series->report.set_total_games(std::max(1, room["totalgames"].integer()));
            const UserId player = session.userId();
            table.onHandStarting = [&table, &world, series] { announceHand(table, *series, world.now()); };
            table.onHandEnded = [&table, &world, series, player](const Outcome& outcome) {
                series->count(table, outcome, world.now());
                // Relies on handsPlayed already counting the hand that has just ended, so that the
                // last hand of a series leaves no remainder.
                if (table.handsPlayed() % series->report.total_games() != 0) return;
                table.sendToAll(MsgId::NTFPrivyReport, series->report);
                const LockedWorld saves(world);
                keepRecord(world, player, series->record);
            };
            // The table is opened only once both callbacks are in place, so that no hand can start
            // unseen by the series.
            table.open();
            announceSitDown(table);
        });
}

}  // namespace sandbox
