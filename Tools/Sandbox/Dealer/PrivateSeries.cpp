#include "Tools/Sandbox/Dealer/PrivateSeries.h"

#include "Tools/Sandbox/Dealer/Notices.h"

namespace sandbox {
namespace {

constexpr int kJoined = 0;
constexpr int kFailed = 1;

// This is what brings up the player's ready button.
void announceSitDown(Table& table) {
    NTFTableEvent events;
    addEvent(events, TableEvent::SitDown, table.userAt(table.playerSeat()));
    events.mutable_event_list(0)->set_seat_id(table.playerSeat());
    table.sendToAll(MsgId::NTFTableEvent, events);
}

void announceHand(Table& table, NTFPrivyReport& report, std::int64_t now) {
    const int played = table.handsPlayed() % report.total_games();
    if (played == 0) {
        report.clear_report_list();
        report.set_starttime(static_cast<int>(now));
        for (int seat = 0; seat < kChangShaSeats; ++seat) report.add_report_list()->set_userid(table.userAt(seat));
    }
    NTFContinueSchedule schedule;
    schedule.set_count_all(report.total_games());
    schedule.set_count_idx(played + 1);
    table.sendToAll(MsgId::NTFContinueSchedule, schedule);
}

void countHand(Table& table, NTFPrivyReport& report, const Outcome& outcome) {
    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        PrivyReportItem& line = *report.mutable_report_list(seat);
        line.set_score(line.score() + outcome.pointsOf(seat) * table.basePoint());
        line.set_win_score(line.win_score() + outcome.pointsOf(seat));
    }
    if (table.handsPlayed() % report.total_games() == 0) table.sendToAll(MsgId::NTFPrivyReport, report);
}

}  // namespace

void hostPrivateSeries(Dealer& dealer, GameServer& server, World& world) {
    server.on<REQPrivyJoinGame>(
        MsgId::REQPrivyJoinGame, [&dealer, &world](Session& session, const REQPrivyJoinGame& request) {
            const auto found = world.privateTables.find(request.tableid());
            ACKPrivyJoinGame answer;
            answer.set_result_id(found == world.privateTables.end() ? kFailed : kJoined);
            session.send(MsgId::ACKPrivyJoinGame, answer);
            if (answer.result_id() != kJoined) return;

            // The fee was paid when the room was opened.
            const Json room = found->second.room.with({{"cost", 0}});
            Table& table = dealer.seat(session.userId(), {.id = found->first, .room = room, .startsAtOnce = false});
            const auto report = std::make_shared<NTFPrivyReport>();
            report->set_total_games(std::max(1, room["totalgames"].integer()));
            table.onHandStarting = [&table, &world, report] { announceHand(table, *report, world.now()); };
            table.onHandEnded = [&table, report](const Outcome& outcome) { countHand(table, *report, outcome); };
            table.open();
            announceSitDown(table);
        });
}

}  // namespace sandbox
