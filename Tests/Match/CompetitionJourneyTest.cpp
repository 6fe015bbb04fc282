/*
 * Plays tournaments through the whole game against the sandbox's server: the fixture logs in and
 * opens the tournament list, and the tests tap labels, wait for what the screen or the table
 * should come to, and then compare scenes, models and the requests received. The sandbox's dealer
 * runs the real hands; where a test needs an answer or a notice the dealer would not give at that
 * moment, it scripts the reply or broadcasts the message itself. Scripts and dealer hooks have to
 * be in place before the tap that sets them off.
 */
#include <gtest/gtest.h>

#include "Account/Model/RemoteModel.h"
#include "App/Framework/AppView.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Game/View/Seats/Role.h"
#include "Game/View/Seats/SeatBadges.h"
#include "Match/Competition/ParticipantInfoDialogs.h"
#include "Match/Competition/Table/CompetitionResultLayer.h"
#include "Match/Model/CompetitionModel.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Tests/Support/Heard.h"
#include "Tests/Support/Wires.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Dealer/Dealer.h"
#include "Tools/Sandbox/Sandbox.h"
#include "UI/Dialogs/ErrorDialogs.h"
#include "UI/Widgets/Nickname.h"

namespace {

// A logged-in player who has walked from the hall to the tournaments.
class Tournaments : public testing::Test {
protected:
    // The wire is a parameter so that a fixture built on this one can choose another. As the
    // constructor initialises game itself, the initialiser at the member's declaration is not
    // used.
    explicit Tournaments(sandbox::Wire wire = sandbox::Wire::Whole)
        : game({.server = Driver::Server::Sandbox, .sandboxWire = wire}) {}

    void SetUp() override {
        game.enterHall();
        dispatchEvent(EVT_GET_COMPETITION_CFG, RequestMode::Visible);
        expectScene(SCENE::Competition);
    }

    // Serves as a step and as a check: it runs the game until the scene has come, and the test
    // fails if it does not.
    void expectScene(SCENE scene) {
        game.waitUntil([scene] { return currentScene() == scene; }, "the change of scene");
    }

    // The reply is scripted before the taps, since the second one sends the request. The answer is
    // the result code that the client has to explain; the tournament tapped is number kTournament,
    // as the requests received confirm.
    void signUp(int answer) {
        ACKJoinCompete reply;
        reply.set_resultid(answer);
        reply.set_cid(kTournament);
        server().scriptReply(MsgId::REQJoinCompete, MsgId::ACKJoinCompete, reply);
        game.tap("奖券争夺赛");
        game.tap("报 名");
    }

    // A sorted wall deals the player, who is the banker, a winning hand.
    void dealThePlayerAWin() {
        // To be called before the sign-up, because the hook acts when the table is seated and does
        // nothing for one seated already.
        game.sandbox().dealer().onSeated = [](sandbox::Table& seated) {
            auto wall = CSMJCardUtil::ShuffledWall(1);
            std::ranges::sort(wall);
            seated.stackWall(wall);
        };
    }

    sandbox::GameServer& server() { return game.sandbox().game(); }

    // Null while the player sits at no table, as after leaving a tournament, so a wait for the
    // first deal tests it before asking isPlaying(). It is looked up on each call, so a table that
    // replaces another is found.
    sandbox::Table* table() { return game.sandbox().dealer().tableOf(model<UserModel>().getMyUserId()); }

    // The number of the tournament listed as "奖券争夺赛".
    static constexpr int kTournament = 2;
    Driver game{{.server = Driver::Server::Sandbox}};
};

TEST_F(Tournaments, EachRefusedSignUpIsExplained) {
    // One bean short of the fee of 2000 that the first refusal names. The client still sends the
    // request and leaves the refusal to the server, as the count at the end shows.
    model<UserModel>().updateMyMoney(1999);
    const std::pair<int, std::string> cases[]{{3, "该场次报名费为2000豆"}, {5, "该场次最低准入为5000豆"}};
    for (const auto& [answer, text] : cases) {
        signUp(answer);
        game.expect(text);
        EXPECT_FALSE(isWaiting());
        // Opens the list afresh, so that the next sign-up does not start from what the refusal
        // left open.
        changeScene(SCENE::Competition);
    }
    // Result 9 has no text of its own here and ends in the general error dialog.
    signUp(9);
    game.waitUntil([this] { return !game.shown<GameErrorDialog>().empty(); }, "the error dialog");
    const auto requests = server().received<REQJoinCompete>(MsgId::REQJoinCompete);
    // One request for each of the two explained refusals and one for the last: 2 + 1 = 3.
    ASSERT_EQ(requests.size(), std::size(cases) + 1);
    EXPECT_EQ(requests.front().cid(), kTournament);
}

TEST_F(Tournaments, TheAddressIsCheckedSavedAndShownAgain) {
    using Form = ParticipantInfoEnterDialog;
    auto& web = game.sandbox().web();
    // The refusal is scripted for a single request: it makes the game offer to fill in the form,
    // and the later query gets the saved address.
    web.script("/activitycenter/self/getinfo", {sandbox::Reply::refusal(1, "")});
    dispatchEvent(EVT_GET_PARTICIPANT_INFO);
    game.tap("现在填写");
    game.expect("保 存");
    // The pointer is good as long as the form stays open. Refused saves keep it open; the save
    // that succeeds closes it, and form is not used after that.
    Form* form = game.shown<Form>().at(0);

    // For each field a wrong value, the complaint it must bring and a right value. The order
    // matters: while the name is wrong the other two fields are still empty, and the complaint
    // expected is the name's; each field is put right before the next is tried.
    const std::tuple<Form::Field, std::string, std::string, std::string> steps[]{
        {Form::Name, "一二三四五六七八九", "姓名填写不正确", "张三"},
        {Form::Tel, "138 0000", "手机号码填写不正确", "13800000000"},
        {Form::Address, "长沙市区", "地址填写不正确", "长沙市一街"},
    };
    for (const auto& [field, wrong, complaint, right] : steps) {
        form->getEditBox(field)->setText(wrong);
        game.tap("保 存");
        game.expect(complaint);
        form->getEditBox(field)->setText(right);
    }
    // A refused save keeps the form and what was typed.
    web.script("/activitycenter/self/info", {sandbox::Reply::refusal(2, "稍后再试")});
    game.tap("保 存");
    game.expect("稍后再试");
    ASSERT_EQ(game.shown<Form>().size(), 1u);
    EXPECT_EQ(form->getEditText(Form::Address), "长沙市一街");
    game.tap("保 存");
    game.expect("保存成功！");
    EXPECT_TRUE(game.shown<Form>().empty());
    const auto saves = web.requests("/activitycenter/self/info");
    // Save was tapped five times, but the three taps with a wrong field sent nothing. The two
    // requests are the refused save and the one that succeeded.
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].text("tel"), "13800000000");
    EXPECT_EQ(saves[1].text("postalcode"), "");

    dispatchEvent(EVT_GET_PARTICIPANT_INFO);
    // A saved address comes up for reading, with a button to change it in place of the one to
    // save.
    game.expect("修 改");
    EXPECT_TRUE(game.sees("长沙市一街"));
    EXPECT_FALSE(game.sees("保 存"));
    // Asking again while it is open opens no second form.
    dispatchEvent(EVT_GET_PARTICIPANT_INFO);
    // Nothing can be waited for when nothing should happen, so a second form is given a second to
    // appear before the count.
    game.wait(1);
    ASSERT_EQ(game.shown<Form>().size(), 1u);
    game.tap("修 改");
    game.expect("保 存");
    EXPECT_EQ(game.shown<Form>().at(0)->getEditText(Form::Name), "张三");
}

using TournamentsOnEitherWire = OnEitherWire<Tournaments>;

// Goes through a free tournament of two hands, so the money may change by the prize and by nothing
// else.
TEST_P(TournamentsOnEitherWire, IsPlayedFromSignUpToTheFinalPlace) {
    const Money before = model<UserModel>().getMyGameInfo().money;
    game.tap("新手免费赛");
    game.tap("报 名");
    game.expect("人即可开始");
    for (int hand = 0; hand < 2; ++hand) {
        // On the second round this waits for the next hand to be dealt, since the round before
        // ended with the table not playing.
        game.waitUntil([this] { return table() && table()->isPlaying(); }, "the deal");
        // Auto play is switched on again for each hand, and plays the seat to the end without
        // taps.
        table()->setTrusteeship(table()->playerSeat(), true);
        game.waitUntil([this] { return !table()->isPlaying(); }, "the end of the hand", 600);
        EXPECT_FALSE(game.sees("人即可开始"));
        // The next game is announced after the first hand; after the second comes the final place
        // instead.
        if (hand == 0) game.expect("下一局：");
    }
    game.waitUntil([this] { return !game.shown<CompetitionResultLayer>().empty(); }, "the final place");
    const int rank = model<CompetitionModel>().getCompetitionResult().rank;
    // Ranks count from 1, so rank 2 takes element 1, a prize of 2000, and ranks 3 and 4 get
    // nothing. A rank outside 1 to 4 makes at() throw; rank 0 does too, as -1 becomes a huge
    // index.
    const Money prize = std::array{5000, 2000, 0, 0}.at(rank - 1);
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, before + prize);

    game.tap("确 定");
    expectScene(SCENE::Competition);
    EXPECT_EQ(table(), nullptr);
}

// A player whose game was closed in the middle of a tournament is brought back as the server does it: a board notice
// puts him in the tournament and opens its table scene, and the table comes after it or before it. A tournament's
// table that comes to a player in no tournament is not taken, as long as no board has put him in one.
TEST_F(Tournaments, AGameClosedMidTournamentComesBackToItsTableInEitherOrder) {
    // A real tournament is brought to a running hand first, so that the restart below does close a
    // game in the middle of one.
    game.tap("新手免费赛");
    game.tap("报 名");
    game.waitUntil([this] { return table() && table()->isPlaying(); }, "the deal");

    // The table's notice, written by hand so that it can be sent before or after the board. Table
    // 7 is what the model must name once it is taken.
    NTFMatchTable seat;
    seat.set_roomid(1331);
    seat.set_tableid(7);
    seat.set_seatid(2);
    seat.set_money(5000);
    seat.set_roomtype(static_cast<int>(RoomType::Competition));
    seat.mutable_roominfo()->set_roomid(1331);
    seat.mutable_roominfo()->set_roomtype(static_cast<int>(RoomType::Competition));
    seat.mutable_roominfo()->set_playtype(static_cast<int>(PLAY_TYPE::ChangSha));
    seat.mutable_roominfo()->set_playernum(4);
    NTFCompeteBoardInfo board;
    board.set_cid(1);
    board.set_competestatus(static_cast<int>(COMPETE_STATUS::Playing));
    board.set_playtype(static_cast<int>(PLAY_TYPE::ChangSha));
    board.set_totalnum(4);

    for (const bool tableFirst : {false, true}) {
        SCOPED_TRACE(tableFirst ? "the table first" : "the board first");
        // Each pass starts from a fresh client. Had it kept its tournament, a table coming first
        // would be taken at once and the order would not matter.
        game.restart();
        game.enterHall();
        ASSERT_EQ(model<CompetitionModel>().getCurCompetitionId(), kNoCompetition);
        // Made after the login, so it counts the joins of this pass alone.
        Counted joins(NTF_JOIN_GAME_COMPETITION.name);

        if (tableFirst) {
            server().broadcast(MsgId::NTFMatchTable, seat);
            // Time enough for a table wrongly taken to show itself by a join or a change of scene.
            game.wait(1);
            EXPECT_EQ(joins.times, 0);
            EXPECT_EQ(currentScene(), SCENE::Hall);
        }
        server().broadcast(MsgId::NTFCompeteBoardInfo, board);
        expectScene(SCENE::CompetitionGame);
        // With the table first it is not sent a second time: the join awaited below has to come
        // from the notice that arrived before the board.
        if (!tableFirst) server().broadcast(MsgId::NTFMatchTable, seat);
        game.waitUntil([&] { return joins.times == 1; }, "the tournament's table");
        EXPECT_EQ(model<OnlineModel>().getRoomType(), RoomType::Competition);
        EXPECT_EQ(model<RemoteModel>().getMatchInfo().tableId, 7);
        EXPECT_TRUE(model<OnlineModel>().isOnlineGame());
        // One join must stay one; a second that followed late would be caught here.
        game.wait(1);
        EXPECT_EQ(joins.times, 1);
        EXPECT_EQ(currentScene(), SCENE::CompetitionGame);
        EXPECT_NE(appView->getMediator("CSCompetitionGameMediator"), nullptr);
        EXPECT_FALSE(isWaiting());
    }
}

TEST_F(Tournaments, AWinnerOfTheFirstStageIsPromotedToTheFinal) {
    // Noted before the sign-up, which costs 2000 beans; the fee has been taken by the time the
    // hand is dealt.
    const Money before = model<UserModel>().getMyGameInfo().money;
    dealThePlayerAWin();
    game.tap("奖券争夺赛");
    game.tap("报 名");
    game.waitUntil([this] { return table() && table()->isPlaying(); }, "the deal");
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, before - 2000);
    table()->setTrusteeship(table()->playerSeat(), true);
    game.waitUntil([this] { return !table()->isPlaying(); }, "the end of the hand", 600);
    // The wait for promotion, the notice of promotion and the final follow one another, and each
    // step checks that what came before has left the screen.
    game.expect("等待晋级");
    game.expect("gongxijinji");
    EXPECT_FALSE(game.sees("等待晋级"));
    game.expectGone("gongxijinji");
    game.waitUntil([this] { return table()->isPlaying(); }, "the final");
    game.expectGone("您目前排名");
    // The final is a single table of four, and the rank list holds just its players.
    EXPECT_EQ(model<CompetitionModel>().getRankInfo().size(), 4u);
}

// What each seat's plate shows, beside the score that the rank list gives its player.
std::vector<std::pair<std::string, std::string>> platesAndRanks(const Driver& game) {
    std::vector<std::pair<std::string, std::string>> seats;
    for (auto* plate : game.shown<CompetitionScoreBar>()) {
        // A plate does not know its seat, so its parents are climbed until a Role is met, which
        // does. A plate outside any seat ends at null and is left out.
        const engine::Node* node = plate;
        while (node && !dynamic_cast<const Role*>(node)) node = node->getParent();
        if (!node) continue;
        // The seat on the screen is turned into the user sitting there, because the rank list
        // keeps its scores by user.
        const UserId user = model<TableModel>().getUserInTopoSeat(static_cast<const Role*>(node)->getUserSeat());
        const auto labels = plate->getChildren();
        const auto score = std::ranges::find_if(
            labels, [](const auto& child) { return dynamic_cast<engine::Label*>(child.get()) != nullptr; });
        // A plate without a label gives an empty text, which never equals a score written as a
        // number, so the comparison fails instead of passing over the seat.
        seats.emplace_back(score == labels.end() ? "" : static_cast<engine::Label*>(score->get())->getText(),
                           std::to_string(model<CompetitionModel>().getCompeteScore(user)));
    }
    return seats;
}

TEST_F(Tournaments, TheSeatsShowTheScoresOfTheRankListFromTheDealOn) {
    dealThePlayerAWin();
    game.tap("奖券争夺赛");
    game.tap("报 名");
    game.waitUntil([this] { return table() && table()->isPlaying(); }, "the deal");
    game.wait(1);
    auto seats = platesAndRanks(game);
    // Without this count the loop would pass on an empty list.
    ASSERT_EQ(seats.size(), 4u);
    for (const auto& [plate, rank] : seats) EXPECT_EQ(plate, rank);
    // The player's own plate takes the place of its name; the other seats show their names above their plates.
    std::vector<int> named;
    // Names are traced to their seats in the same way as plates. Seat 0 is the player's own and
    // must be missing from the list.
    for (const engine::Node* name : game.shown<Nickname>()) {
        while (name && !dynamic_cast<const Role*>(name)) name = name->getParent();
        if (name) named.push_back(static_cast<const Role*>(name)->getUserSeat());
    }
    // Sorted, so that the order in which the names are found on the screen does not matter.
    std::ranges::sort(named);
    EXPECT_EQ(named, (std::vector{1, 2, 3}));

    table()->setTrusteeship(table()->playerSeat(), true);
    game.waitUntil([this] { return !table()->isPlaying(); }, "the end of the hand", 600);
    game.wait(1);
    seats = platesAndRanks(game);
    ASSERT_EQ(seats.size(), 4u);
    for (const auto& [plate, rank] : seats) {
        EXPECT_EQ(plate, rank);
        // Equal texts alone would also pass if neither the plates nor the list had moved; after a
        // won hand no seat may still stand at 1000.
        EXPECT_NE(rank, "1000");
    }
}

TEST_F(Tournaments, LeavingARunningOneAsksFirst) {
    game.tap("新手免费赛");
    game.tap("报 名");
    // The count of players out of four shows that the tournament is still filling when the player
    // asks to leave.
    game.expect("/4");
    dispatchEvent(NTF_MENU_CLICK, MENU::Back);
    // The menu's Back merely asks; this tap on the question is what leaves, and the table is given
    // up with it.
    game.tap("退 赛");
    expectScene(SCENE::Competition);
    EXPECT_EQ(table(), nullptr);
}

// The board names the rules of the tournament's table; Changsha stands on its own table mediators.
class TournamentTables : public Tournaments, public testing::WithParamInterface<PLAY_TYPE> {
protected:
    // Goes to the hall first, so that it is the board notice, and no sign-up, that opens the
    // tournament's scene. Returns once the countdown to the next game reads two seconds, which
    // shows that the scene is up and its clock running.
    void comeBackBetweenGames() {
        changeScene(SCENE::Hall);
        NTFCompeteBoardInfo board;
        board.set_cid(kTournament);
        board.set_competestatus(static_cast<int>(COMPETE_STATUS::BetweenGames));
        board.set_playtype(static_cast<int>(GetParam()));
        server().broadcast(MsgId::NTFCompeteBoardInfo, board);
        game.expect("(00:02)");
    }
};

TEST_P(TournamentTables, ABoardNoticeBringsThePlayerBackBetweenGames) {
    comeBackBetweenGames();
    EXPECT_EQ(currentScene(), SCENE::CompetitionGame);
    const bool isChangSha = GetParam() == PLAY_TYPE::ChangSha;
    // The rules in the board decide which mediator stands behind the scene, so the name looked for
    // depends on the parameter.
    EXPECT_NE(appView->getMediator(isChangSha ? "CSCompetitionGameMediator" : "CompetitionGameMediator"), nullptr);
    EXPECT_TRUE(game.sees("奖券争夺赛"));

    NTFCompeteResult result;
    result.set_rank(1);
    result.set_type(static_cast<int>(COMPETE_RESULT::Placed));
    result.add_rewards()->set_propid(PropId::Beans);
    // Fills in the same reward that the line above added.
    result.mutable_rewards(0)->set_propnum(5000);
    const Money before = model<UserModel>().getMyGameInfo().money;
    server().broadcast(MsgId::NTFCompeteResult, result);
    game.expect("恭喜获得比赛奖励");
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, before + 5000);
    // The notice of the prize and the player's current rank are not shown together; the result can
    // be confirmed once the notice has gone.
    EXPECT_FALSE(game.sees("您目前排名"));
    game.expectGone("恭喜获得比赛奖励");
    game.tap("确 定");
    expectScene(SCENE::Competition);
}

TEST_P(TournamentTables, LeavingBetweenGamesMeansQuitting) {
    comeBackBetweenGames();
    ACKLeaveCompete running;
    // Result 2 refuses the plain leave. The client then has to send a quit of its own accord,
    // which is the one request counted at the end.
    running.set_resultid(2);
    server().scriptReply(MsgId::REQLeaveCompete, MsgId::ACKLeaveCompete, running);
    game.back();
    game.tap("退 赛");
    expectScene(SCENE::Competition);
    EXPECT_EQ(server().received<REQQuitCompete>(MsgId::REQQuitCompete).size(), 1u);
}

// The server seats the player at the next table without a leave; what the last hand left must not carry over.
TEST_P(TournamentTables, TheNextTableSaysThatItsHandHasNotStarted) {
    comeBackBetweenGames();
    // Stands for what a finished hand leaves behind. In this state a chat line still goes to the
    // server, which the wait for one request confirms.
    currentGameModel().setProcess(PROCESS::Result);
    dispatchEvent(EVT_SEND_CHAT_INFO, QYCHATINFO{.text = "快点"});
    game.waitUntil([this] { return server().received<REQChat>(MsgId::REQChat).size() == 1; }, "the chat line");

    // Joining the next table has to reset that state: the same line is now answered with a hint on
    // the screen, and the number of requests stays at 1.
    dispatchEvent(NTF_JOIN_GAME_COMPETITION);
    dispatchEvent(EVT_SEND_CHAT_INFO, QYCHATINFO{.text = "快点"});
    game.expect("游戏还没有开始，发聊天别人也看不到哦");
    EXPECT_EQ(server().received<REQChat>(MsgId::REQChat).size(), 1u);
}

// Runs each test of the fixture once under either set of rules, and names the runs after them.
INSTANTIATE_TEST_SUITE_P(Rules, TournamentTables, testing::Values(PLAY_TYPE::ChangSha, PLAY_TYPE::TwoPlayer),
                         [](const auto& info) { return info.param == PLAY_TYPE::ChangSha ? "ChangSha" : "TwoPlayer"; });

// Repeats the whole tournament for each way in kWires of carrying the messages, since its outcome
// must not depend on that.
INSTANTIATE_TEST_SUITE_P(Wire, TournamentsOnEitherWire, testing::ValuesIn(kWires), nameOfWire);

}  // namespace
