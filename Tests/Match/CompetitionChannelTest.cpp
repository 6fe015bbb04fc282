/*
 * Hands protocol messages straight to the channel's handlers, with no server, and checks two
 * results of each: the events the channel tells, gathered as text in a Journal, and what it leaves
 * in the models. The sample builders give complete messages, and the cases send them whole, with a
 * field taken out or with a value changed. The models are shared state reached through
 * model<...>(), so what one message writes is there for the next, and the tests set the current
 * tournament themselves wherever a case depends on it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "App/Framework/EventWrapper.h"
#include "App/Model/UserModel.h"
#include "Match/Competition/CompetitionChannel.h"
#include "Match/Model/CompetitionModel.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Shared/Events/ErrorEvents.h"
#include "UI/Overlays/Waiting.h"

namespace {

// Not 0, because a message that leaves out its tournament is read as naming tournament 0; with 2
// the two can be told apart.
constexpr int kTournament = 2;

// What the session tells the tournament's views and controller.
struct Journal : EventWrapper {
    // Each event adds one word and a semicolon, so comparing the whole text checks which events
    // came, how often and in what order: a notice told twice gives "players;players;" and fails
    // against "players;".
    Journal() {
        addEventListener(NTF_JOIN_COMPETITION, [this] { text += "joined;"; });
        addEventListener(NTF_LEAVE_COMPETITION_GAME, [this] { text += "left;"; });
        addEventListener(NTF_GAME_ERROR, [this] { text += "error;"; });
        addEventListener(NTF_COMPETITION_RANK_BTN_UPDATE, [this] { text += "players;"; });
        addEventListener(NTF_COMPETITION_RANK_UPDATE, [this] { text += "ranks;"; });
        addEventListener(NTF_COMPETITION_SCHEDULE_SHOW, [this] { text += "schedule;"; });
        addEventListener(NTF_COMPETITION_RESULT, [this] { text += "result;"; });
        addEventListener(NTF_UPDATE_PLAYING_TABLENUM, [this] { text += "tables;"; });
        addEventListener(EVT_GET_COMPETITION_CFG, [this] { text += "board;"; });
    }
    std::string text;
};

// The count differs from the 0 that the model is expected to hold after a dropped notice, so a
// notice taken by mistake shows.
NTFPlayersChg players() {
    NTFPlayersChg notice;
    notice.set_currnum(3);
    return notice;
}

NTFPlayingTables tables() {
    NTFPlayingTables notice;
    notice.set_currnum(2);
    return notice;
}

// The row belongs to user 77, whom the tests log in as the player where ranks matter.
NTFRankInfo ranks() {
    NTFRankInfo notice;
    RankInfoItem& row = *notice.add_items();
    row.set_userid(77);
    row.set_rank(1);
    row.set_score(1200);
    return notice;
}

// Stage 1, since a schedule without its stage is read as stage 0.
NTFCompeteSchedule schedule() {
    NTFCompeteSchedule notice;
    notice.set_processid(1);
    notice.set_games(2);
    return notice;
}

// The 5000 beans are what the player's money must grow by when this notice is taken, and must not
// when it is dropped.
NTFCompeteResult result() {
    NTFCompeteResult notice;
    notice.set_rank(1);
    notice.set_type(static_cast<int>(COMPETE_RESULT::Placed));
    Prop& beans = *notice.add_rewards();
    beans.set_propid(PropId::Beans);
    beans.set_propnum(5000);
    return notice;
}

// The status is neither Unknown, which stands for a board not taken, nor Filling, which a left-out
// status is read as, so each of the three outcomes can be recognised.
NTFCompeteBoardInfo board() {
    NTFCompeteBoardInfo notice;
    notice.set_cid(kTournament);
    notice.set_competestatus(static_cast<int>(COMPETE_STATUS::BetweenGames));
    notice.set_playtype(static_cast<int>(PLAY_TYPE::ChangSha));
    return notice;
}

template <class Message>
Message answer(int result) {
    Message message;
    message.set_resultid(result);
    return message;
}

using Send = std::function<void(CompetitionChannel&)>;

// Delivers a sample message with one of its fields taken out.
template <class Message>
Send lacking(Message sample, void (Message::*clear)(), void (CompetitionChannel::*deliver)(const Message&)) {
    (sample.*clear)();
    // The lambda owns the trimmed copy, so the case can be sent long after the sample it was built
    // from is gone, and to whichever channel it is given.
    return [sample = std::move(sample), deliver](CompetitionChannel& channel) { (channel.*deliver)(sample); };
}

// The notices of a tournament under way, each complete.
const struct {
    const char* name;
    Send send;
    // The exact text expected of a Journal once the player is in a tournament.
    const char* journal;
} kUnderWay[] = {
    {"players", [](CompetitionChannel& channel) { channel.OnNTFPlayersChg(players()); }, "players;"},
    {"tables", [](CompetitionChannel& channel) { channel.OnNTFPlayingTables(tables()); }, "tables;"},
    {"ranks", [](CompetitionChannel& channel) { channel.OnNTFRankInfo(ranks()); }, "ranks;"},
    {"schedule", [](CompetitionChannel& channel) { channel.OnNTFCompeteSchedule(schedule()); }, "schedule;"},
    {"result", [](CompetitionChannel& channel) { channel.OnNTFCompeteResult(result()); }, "result;"},
};

// A player who has neither asked to join a tournament nor been brought back to one hears nothing of one, and is given
// no prize; once in one, the same notices are told.
TEST(CompetitionChannel, TheNoticesOfATournamentUnderWayAreDroppedWhileThePlayerIsInNone) {
    model<UserModel>().setMyUserId(77);
    const auto channel = make<CompetitionChannel>();
    auto& competitions = model<CompetitionModel>();
    const Money beans = model<UserModel>().getMyGameInfo().money;
    // No tournament is set before this pass, so it relies on the model starting without one.
    for (const auto& [name, send, journal] : kUnderWay) {
        const Journal heard;
        send(*channel);
        EXPECT_EQ(heard.text, "") << name;
    }
    // The silent journals do not prove that nothing was stored, so the models are looked at too.
    EXPECT_EQ(competitions.getCurPlayerNum(), 0);
    EXPECT_EQ(competitions.getPlayingTableNum(), 0);
    EXPECT_TRUE(competitions.getRankInfo().empty());
    EXPECT_EQ(competitions.getProcessSchedule().processid, 0);
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, beans);

    // This is the one thing that changes between the two passes: the channel and the messages are
    // the same, so the current tournament alone decides whether they are taken.
    competitions.setCurCompetitionId(kTournament);
    for (const auto& [name, send, journal] : kUnderWay) {
        const Journal heard;
        send(*channel);
        EXPECT_EQ(heard.text, journal) << name;
    }
    // Exactly one prize: the result was sent in both passes, and the first must have paid nothing.
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, beans + 5000);
}

// In a tournament, a message that leaves fields out is read with them at their defaults, as a server writes them that
// leaves out every value equal to its default: no players yet, the first stage, a join of tournament 0.
TEST(CompetitionChannel, AMessageIsReadWithTheFieldsItLeavesOutAtTheirDefaults) {
    const struct {
        const char* lacking;
        Send send;
        const char* journal;
    } cases[] = {
        {"the players' count", [](CompetitionChannel& channel) { channel.OnNTFPlayersChg({}); }, "players;"},
        {"the tables' count", [](CompetitionChannel& channel) { channel.OnNTFPlayingTables({}); }, "tables;"},
        {"a row's player",
         [](CompetitionChannel& channel) {
             // The field sits in a row inside the message, out of reach of lacking(), which clears
             // a field of the message itself.
             NTFRankInfo notice = ranks();
             notice.mutable_items(0)->clear_userid();
             channel.OnNTFRankInfo(notice);
         },
         "ranks;"},
        {"the stage",
         lacking(schedule(), &NTFCompeteSchedule::clear_processid, &CompetitionChannel::OnNTFCompeteSchedule),
         "schedule;"},
        {"the result's rank", lacking(result(), &NTFCompeteResult::clear_rank, &CompetitionChannel::OnNTFCompeteResult),
         "result;"},
        {"the leave's result", [](CompetitionChannel& channel) { channel.OnACKLeaveCompete({}); }, "left;"},
        {"the quit's result", [](CompetitionChannel& channel) { channel.OnACKQuitCompete({}); }, "left;"},
        {"the join's result and tournament", [](CompetitionChannel& channel) { channel.OnACKJoinCompete({}); },
         "joined;"},
    };
    model<UserModel>().setMyUserId(77);
    const auto channel = make<CompetitionChannel>();
    auto& competitions = model<CompetitionModel>();
    // The binding named lacking hides the helper of that name inside the loop; the cases above
    // have already called it.
    for (const auto& [lacking, send, journal] : cases) {
        // Set anew for each case, so that none depends on what the answer before it did to the
        // tournament. For the last check the join has to stay the last case: one after it would
        // put 2 back.
        competitions.setCurCompetitionId(kTournament);
        const Journal heard;
        send(*channel);
        EXPECT_EQ(heard.text, journal) << "without " << lacking;
    }
    // A model never written to would hold these zeros as well; it is the journals above that show
    // the notices were taken.
    EXPECT_EQ(competitions.getCurPlayerNum(), 0);
    EXPECT_EQ(competitions.getPlayingTableNum(), 0);
    // A row without its player is kept, as user 0, and not skipped.
    ASSERT_EQ(competitions.getRankInfo().size(), 1u);
    EXPECT_EQ(competitions.getRankInfo()[0].userid, 0u);
    EXPECT_EQ(competitions.getProcessSchedule().processid, 0);
    // Tournament 0 is one the player is in, unlike kNoCompetition.
    EXPECT_EQ(competitions.getCurCompetitionId(), 0) << "the join's";
}

// The screen waits for the answers to a join and to a leave, and takes no touch meanwhile: one without its result
// still ends the wait.
TEST(CompetitionChannel, AnIncompleteAnswerToAJoinOrALeaveEndsTheWait) {
    const auto channel = make<CompetitionChannel>();
    // The wait is put up by hand, as no request is made here, and again before the leave, since
    // the join's answer has just ended it.
    showWaiting();
    channel->OnACKJoinCompete({});
    EXPECT_FALSE(isWaiting());
    showWaiting();
    channel->OnACKLeaveCompete({});
    EXPECT_FALSE(isWaiting());
}

// A board notice sets up a tournament unasked: one that names no tournament that can be, or rules that no tournament
// table plays, sets up nothing; one that leaves out its tournament or status sets up tournament 0, or one still
// filling.
TEST(CompetitionChannel, ABoardIsTakenWhenItNamesATournamentAndItsTablesRules) {
    const struct {
        const char* change;
        // Edits a complete board in place, so that a case differs from board() just in what it
        // names.
        void (*make)(NTFCompeteBoardInfo&);
        int tournament;
        COMPETE_STATUS status;
    } cases[] = {
        {"everything left out", [](NTFCompeteBoardInfo& notice) { notice.Clear(); }, kNoCompetition,
         COMPETE_STATUS::Unknown},
        {"a tournament that cannot be", [](NTFCompeteBoardInfo& notice) { notice.set_cid(kNoCompetition); },
         kNoCompetition, COMPETE_STATUS::Unknown},
        {"the rules left out", [](NTFCompeteBoardInfo& notice) { notice.clear_playtype(); }, kNoCompetition,
         COMPETE_STATUS::Unknown},
        {"rules of no tournament table",
         [](NTFCompeteBoardInfo& notice) { notice.set_playtype(static_cast<int>(PLAY_TYPE::RoreDi)); }, kNoCompetition,
         COMPETE_STATUS::Unknown},
        {"the tournament left out", [](NTFCompeteBoardInfo& notice) { notice.clear_cid(); }, 0,
         COMPETE_STATUS::BetweenGames},
        {"the status left out", [](NTFCompeteBoardInfo& notice) { notice.clear_competestatus(); }, kTournament,
         COMPETE_STATUS::Filling},
        {"two-player rules",
         [](NTFCompeteBoardInfo& notice) { notice.set_playtype(static_cast<int>(PLAY_TYPE::TwoPlayer)); }, kTournament,
         COMPETE_STATUS::BetweenGames},
    };
    const auto channel = make<CompetitionChannel>();
    for (const auto& [change, makeFrom, tournament, status] : cases) {
        auto& competitions = model<CompetitionModel>();
        // Both are emptied before each case. Otherwise the tournament left by an earlier board,
        // such as 2, would make a refused notice look taken.
        competitions.setCurCompetitionId(kNoCompetition);
        competitions.setCompetitionBoardInfo({});
        const Journal heard;
        NTFCompeteBoardInfo notice = board();
        makeFrom(notice);
        channel->OnNTFCompeteBoardInfo(notice);
        // The expected journal follows from the expected tournament: kNoCompetition means the
        // board was refused and nothing is told, while tournament 0 counts as taken and gives
        // "board;".
        EXPECT_EQ(heard.text, tournament == kNoCompetition ? "" : "board;") << change;
        EXPECT_EQ(competitions.getCurCompetitionId(), tournament) << change;
        EXPECT_EQ(competitions.getCompetitionBoardInfo().competeStatus, status) << change;
    }
}

}  // namespace
