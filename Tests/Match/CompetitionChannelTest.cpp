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

constexpr int kTournament = 2;

// What the session tells the tournament's views and controller.
struct Journal : EventWrapper {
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

NTFRankInfo ranks() {
    NTFRankInfo notice;
    RankInfoItem& row = *notice.add_items();
    row.set_userid(77);
    row.set_rank(1);
    row.set_score(1200);
    return notice;
}

NTFCompeteSchedule schedule() {
    NTFCompeteSchedule notice;
    notice.set_processid(1);
    notice.set_games(2);
    return notice;
}

NTFCompeteResult result() {
    NTFCompeteResult notice;
    notice.set_rank(1);
    notice.set_type(static_cast<int>(COMPETE_RESULT::Placed));
    Prop& beans = *notice.add_rewards();
    beans.set_propid(PropId::Beans);
    beans.set_propnum(5000);
    return notice;
}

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
    return [sample = std::move(sample), deliver](CompetitionChannel& channel) { (channel.*deliver)(sample); };
}

// The notices of a tournament under way, each complete.
const struct {
    const char* name;
    Send send;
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
    for (const auto& [name, send, journal] : kUnderWay) {
        const Journal heard;
        send(*channel);
        EXPECT_EQ(heard.text, "") << name;
    }
    EXPECT_EQ(competitions.getCurPlayerNum(), 0);
    EXPECT_EQ(competitions.getPlayingTableNum(), 0);
    EXPECT_TRUE(competitions.getRankInfo().empty());
    EXPECT_EQ(competitions.getProcessSchedule().processid, 0);
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, beans);

    competitions.setCurCompetitionId(kTournament);
    for (const auto& [name, send, journal] : kUnderWay) {
        const Journal heard;
        send(*channel);
        EXPECT_EQ(heard.text, journal) << name;
    }
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, beans + 5000);
}

// In a tournament, a message without a field that it is read by is dropped before anything is stored or told.
TEST(CompetitionChannel, AMessageWithoutTheFieldsItIsReadByIsDropped) {
    const struct {
        const char* lacking;
        Send send;
    } cases[] = {
        {"the players' count", [](CompetitionChannel& channel) { channel.OnNTFPlayersChg({}); }},
        {"the tables' count", [](CompetitionChannel& channel) { channel.OnNTFPlayingTables({}); }},
        {"a row's player",
         [](CompetitionChannel& channel) {
             NTFRankInfo notice = ranks();
             notice.mutable_items(0)->clear_userid();
             channel.OnNTFRankInfo(notice);
         }},
        {"a row's rank",
         [](CompetitionChannel& channel) {
             NTFRankInfo notice = ranks();
             notice.add_items()->set_userid(78);
             channel.OnNTFRankInfo(notice);
         }},
        {"the stage",
         lacking(schedule(), &NTFCompeteSchedule::clear_processid, &CompetitionChannel::OnNTFCompeteSchedule)},
        {"the games played",
         lacking(schedule(), &NTFCompeteSchedule::clear_games, &CompetitionChannel::OnNTFCompeteSchedule)},
        {"the result's rank",
         lacking(result(), &NTFCompeteResult::clear_rank, &CompetitionChannel::OnNTFCompeteResult)},
        {"the result's kind",
         lacking(result(), &NTFCompeteResult::clear_type, &CompetitionChannel::OnNTFCompeteResult)},
        {"the join's result",
         [](CompetitionChannel& channel) {
             ACKJoinCompete joined;
             joined.set_cid(kTournament + 1);
             channel.OnACKJoinCompete(joined);
         }},
        {"the join's tournament",
         [](CompetitionChannel& channel) { channel.OnACKJoinCompete(answer<ACKJoinCompete>(0)); }},
        {"the leave's result", [](CompetitionChannel& channel) { channel.OnACKLeaveCompete({}); }},
        {"the quit's result", [](CompetitionChannel& channel) { channel.OnACKQuitCompete({}); }},
    };
    model<UserModel>().setMyUserId(77);
    const auto channel = make<CompetitionChannel>();
    auto& competitions = model<CompetitionModel>();
    competitions.setCurCompetitionId(kTournament);
    const Money beans = model<UserModel>().getMyGameInfo().money;
    for (const auto& [lacking, send] : cases) {
        const Journal heard;
        send(*channel);
        EXPECT_EQ(heard.text, "") << "without " << lacking;
    }
    EXPECT_EQ(competitions.getCurCompetitionId(), kTournament);
    EXPECT_EQ(competitions.getCurPlayerNum(), 0);
    EXPECT_TRUE(competitions.getRankInfo().empty());
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, beans);

    const Journal heard;
    channel->OnACKLeaveCompete(answer<ACKLeaveCompete>(0));
    channel->OnACKQuitCompete(answer<ACKQuitCompete>(7));
    EXPECT_EQ(heard.text, "left;error;") << "complete answers are read";
}

// The screen waits for the answers to a join and to a leave, and takes no touch meanwhile: one without its result
// still ends the wait.
TEST(CompetitionChannel, AnIncompleteAnswerToAJoinOrALeaveEndsTheWait) {
    const auto channel = make<CompetitionChannel>();
    showWaiting();
    channel->OnACKJoinCompete({});
    EXPECT_FALSE(isWaiting());
    showWaiting();
    channel->OnACKLeaveCompete({});
    EXPECT_FALSE(isWaiting());
}

// A board notice sets up a tournament unasked, so one without its tournament, status or rules sets up nothing.
TEST(CompetitionChannel, ABoardWithoutItsTournamentStatusOrRulesIsDropped) {
    const struct {
        const char* lacking;
        void (*take)(NTFCompeteBoardInfo&);
    } cases[] = {
        {"everything", [](NTFCompeteBoardInfo& notice) { notice.Clear(); }},
        {"the tournament", [](NTFCompeteBoardInfo& notice) { notice.clear_cid(); }},
        {"a tournament that can be", [](NTFCompeteBoardInfo& notice) { notice.set_cid(kNoCompetition); }},
        {"the status", [](NTFCompeteBoardInfo& notice) { notice.clear_competestatus(); }},
        {"the rules", [](NTFCompeteBoardInfo& notice) { notice.clear_playtype(); }},
    };
    const auto channel = make<CompetitionChannel>();
    for (const auto& [lacking, take] : cases) {
        const Journal heard;
        NTFCompeteBoardInfo notice = board();
        take(notice);
        channel->OnNTFCompeteBoardInfo(notice);
        EXPECT_EQ(heard.text, "") << "without " << lacking;
        EXPECT_EQ(model<CompetitionModel>().getCurCompetitionId(), kNoCompetition) << "without " << lacking;
        EXPECT_EQ(model<CompetitionModel>().getCompetitionBoardInfo().competeStatus, COMPETE_STATUS::Unknown)
            << "without " << lacking;
    }
}

}  // namespace
