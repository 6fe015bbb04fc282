#include <gtest/gtest.h>

#include "Account/Model/RemoteModel.h"
#include "App/Framework/EventWrapper.h"
#include "App/Framework/SceneStage.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Online/Channels/GameChannel.h"
#include "Game/Online/Channels/MatchChannel.h"
#include "Match/Model/CompetitionModel.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

struct Journal : EventWrapper {
    Journal() {
        addEventListener(NTF_CHECK_OTHER_GAME, [this] { text += "other game;"; });
        addEventListener(NTF_GAME_NOT_SUPPORT, [this] { text += "not supported;"; });
        addEventListener(EVT_DESTROY_GAME, [this] { text += "destroy;"; });
        addEventListener(NTF_JOIN_GAME, [this] { text += "join;"; });
        addEventListener(NTF_JOIN_GAME_COMPETITION, [this] { text += "join tournament;"; });
        addEventListener(NTF_MATCH_TABLE, [this](int code) { text += "matched " + std::to_string(code) + ";"; });
    }
    std::string text;
};

NTFMatchTable seatAt(PLAY_TYPE playType) {
    NTFMatchTable notice;
    notice.set_roomid(101);
    notice.set_tableid(7);
    notice.set_seatid(2);
    notice.set_money(5000);
    notice.set_roomtype(static_cast<int>(RoomType::Matched));
    notice.mutable_roominfo()->set_playtype(static_cast<int>(playType));
    return notice;
}

// A table is taken only at the Changsha rules: one of other rules is refused before any game channel serves it.
TEST(MatchTable, OnlyAChangshaTableIsTaken) {
    const struct {
        PLAY_TYPE playType;
        const char* journal;
    } cases[] = {
        {PLAY_TYPE::RoreDi, "other game;not supported;destroy;"},
        {PLAY_TYPE::ErDingGuai, "other game;not supported;destroy;"},
        {PLAY_TYPE::TwoPlayer, "other game;not supported;destroy;"},
        {PLAY_TYPE::ChangSha, "other game;join;"},
    };
    for (const auto& [playType, expected] : cases) {
        auto& online = model<OnlineModel>();
        online.setPlayType(OnlineModel::kNoPlayType);
        const Journal journal;

        make<MatchChannel>()->OnNTFMatchTable(seatAt(playType));
        EXPECT_EQ(journal.text, expected) << static_cast<int>(playType);
        EXPECT_EQ(online.getPlayType(), playType == PLAY_TYPE::ChangSha ? playType : OnlineModel::kNoPlayType)
            << "a refused table stores nothing";
    }
}

// A notice is read with what it leaves out at its defaults, as a server writes it that leaves out every value equal to
// its default: seat 0 is a seat. Only a notice that names no kind of room is dropped before anything is told.
TEST(MatchTable, ANoticeIsReadWithTheFieldsItLeavesOutAtTheirDefaults) {
    const struct {
        const char* lacking;
        void (*take)(NTFMatchTable&);
        const char* journal;
    } cases[] = {
        {"the room", [](NTFMatchTable& notice) { notice.clear_roomid(); }, "other game;join;"},
        {"the table", [](NTFMatchTable& notice) { notice.clear_tableid(); }, "other game;join;"},
        {"the seat", [](NTFMatchTable& notice) { notice.clear_seatid(); }, "other game;join;"},
        {"the money", [](NTFMatchTable& notice) { notice.clear_money(); }, "other game;join;"},
        {"the room's settings", [](NTFMatchTable& notice) { notice.clear_roominfo(); },
         "other game;not supported;destroy;"},
        {"the play type", [](NTFMatchTable& notice) { notice.mutable_roominfo()->clear_playtype(); },
         "other game;not supported;destroy;"},
        {"the room type", [](NTFMatchTable& notice) { notice.clear_roomtype(); }, ""},
        {"everything", [](NTFMatchTable& notice) { notice.Clear(); }, ""},
    };
    for (const auto& [lacking, take, expected] : cases) {
        const Journal journal;
        NTFMatchTable notice = seatAt(PLAY_TYPE::ChangSha);
        take(notice);

        make<MatchChannel>()->OnNTFMatchTable(notice);
        EXPECT_EQ(journal.text, expected) << "without " << lacking;
    }
    NTFMatchTable atSeatZero = seatAt(PLAY_TYPE::ChangSha);
    atSeatZero.clear_seatid();
    make<MatchChannel>()->OnNTFMatchTable(atSeatZero);
    EXPECT_EQ(model<RemoteModel>().getMatchInfo().seatId, 0);
    EXPECT_EQ(model<RemoteModel>().getMatchInfo().tableId, 7);
}

// A tournament's table is taken only inside a tournament: outside one nothing of it is told or stored.
TEST(MatchTable, ATournamentsTableComesOnlyToAPlayerInTheTournament) {
    for (const int competition : {kNoCompetition, 3}) {
        model<CompetitionModel>().setCurCompetitionId(competition);
        auto& online = model<OnlineModel>();
        online.setPlayType(OnlineModel::kNoPlayType);
        const Journal journal;
        NTFMatchTable notice = seatAt(PLAY_TYPE::ChangSha);
        notice.set_roomtype(static_cast<int>(RoomType::Competition));

        make<MatchChannel>()->OnNTFMatchTable(notice);
        const bool isIn = competition != kNoCompetition;
        EXPECT_EQ(journal.text, isIn ? "other game;join tournament;" : "") << competition;
        EXPECT_EQ(online.getPlayType(), isIn ? PLAY_TYPE::ChangSha : OnlineModel::kNoPlayType) << competition;
    }
    model<CompetitionModel>().setCurCompetitionId(kNoCompetition);
}

// A tournament's table that comes before the board notice waits for it, and is taken once; a table that the player
// takes meanwhile replaces it.
TEST(MatchTable, ATournamentsTableBeforeItsBoardWaitsForIt) {
    NTFMatchTable tournament = seatAt(PLAY_TYPE::ChangSha);
    tournament.set_roomtype(static_cast<int>(RoomType::Competition));
    for (const bool isReplaced : {false, true}) {
        model<CompetitionModel>().setCurCompetitionId(kNoCompetition);
        const auto channel = make<MatchChannel>();
        const Journal journal;
        channel->OnNTFMatchTable(tournament);
        if (isReplaced) channel->OnNTFMatchTable(seatAt(PLAY_TYPE::ChangSha));

        model<CompetitionModel>().setCurCompetitionId(3);
        channel->takeHeldTournamentTable();
        channel->takeHeldTournamentTable();
        EXPECT_EQ(journal.text, isReplaced ? "other game;join;" : "other game;join tournament;") << isReplaced;
    }
    model<CompetitionModel>().setCurCompetitionId(kNoCompetition);
}

TEST(MatchTable, AnAnswerWithoutItsResultIsAnAcceptance) {
    auto& online = model<OnlineModel>();
    online.setGameJoined(false);
    const Journal journal;
    make<MatchChannel>()->OnMatchTableAck(ACKMatchTable{});
    EXPECT_EQ(journal.text, "matched 0;");
    EXPECT_TRUE(online.isGameJoined());
}

// A server that answers what was never asked, and seats the player with nothing, leaves the hall as it was; a table
// asked for afterwards is still given.
TEST(MatchTable, UnaskedAndEmptyMessagesOnTheLineLeaveTheHallAsItWas) {
    Driver game{{.server = Driver::Server::Sandbox}};
    game.enterHall();
    auto& server = game.sandbox().game();
    ACKMatchTable accepted;
    accepted.set_resultid(0);
    for (int round = 0; round < 3; ++round) {
        server.broadcast(MsgId::ACKMatchTable, ACKMatchTable{});
        server.broadcast(MsgId::NTFMatchTable, NTFMatchTable{});
        server.broadcast(MsgId::ACKMatchTable, accepted);
    }
    game.wait(2);
    EXPECT_EQ(currentScene(), SCENE::Hall);
    EXPECT_FALSE(game.sees("检测到该账号正在进行其他游戏，请耐心等待游戏结束。"));
    EXPECT_EQ(model<OnlineModel>().getGameChannel(), nullptr);
    EXPECT_FALSE(model<OnlineModel>().isGameJoined());

    dispatchEvent(EVT_QUICK_ENTER, PLAY_TYPE::ChangSha);
    game.waitUntil([] { return currentScene() == SCENE::Game; }, "the table");
    dispatchEvent(EVT_READY_GAME);
    game.waitUntil([] { return model<OnlineModel>().isGameJoined() && model<OnlineModel>().getGameChannel(); },
                   "a seat");
}

}  // namespace
