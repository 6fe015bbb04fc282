/*
 * Plays the private rooms and the duel through taps, captions and events on a driver with a
 * sandbox server, and checks both the screen and what the server received or holds. One fixture
 * enters the hall and a second goes on from there to the private-room hall; some suites repeat
 * their tests on either wire. Web replies, walls and rooms are prepared before the step that uses
 * them. After that a test waits, because screens and hands move on while the driver lets time
 * pass. The client's models and the server's world keep separate balances, and a test sets the one
 * its check depends on.
 */
#include <gtest/gtest.h>

#include "App/Framework/AppView.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Screen.h"
#include "Hall/Model/RoomModel.h"
#include "Match/Duel/DuelMatchMoneyLackDialog.h"
#include "Match/Model/PrivyModel.h"
#include "Match/Privy/PrivyJoinDialog.h"
#include "Match/Privy/ScrollSelectPanel.h"
#include "Match/PrivyTable/TableRulePannel.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Result/Series/ContinueResultLayer.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/PrivyEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Tests/Support/Heard.h"
#include "Tests/Support/Wires.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Dealer/Dealer.h"
#include "Tools/Sandbox/Dealer/Notices.h"
#include "Tools/Sandbox/Sandbox.h"
#include "UI/Widgets/Avatar.h"

namespace {

using sandbox::Reply;

// Sorting undoes the shuffle, so equal cards lie side by side and the deal is the same in each
// run.
auto sortedWall() {
    auto wall = CSMJCardUtil::ShuffledWall(1);
    std::ranges::sort(wall);
    return wall;
}

class InHall : public testing::Test, public EventWrapper {
protected:
    explicit InHall(sandbox::Wire wire = sandbox::Wire::Whole)
        : game({.server = Driver::Server::Sandbox, .sandboxWire = wire}) {
        game.enterHall();
    }

    sandbox::WebServer& web() { return game.sandbox().web(); }
    // This is the client's figure. The sandbox keeps its own in the world's me().money, and
    // changing one here does not by itself change the other.
    static Money beans() { return model<UserModel>().getMyDisplayedInfo().money; }
    // The pause after each tap gives a dialog or panel time to open before the next caption is
    // looked for.
    void tapAll(std::initializer_list<const char*> captions) {
        for (const char* caption : captions) {
            game.tap(caption);
            game.wait(0.5);
        }
    }

    // Null while the player has no seat, so a test that is still on its way to a table waits for a
    // pointer before using it.
    sandbox::Table* table() const { return game.sandbox().dealer().tableOf(model<UserModel>().getMyUserId()); }

    // The constructor's own initializer takes the place of this one and adds the wire.
    Driver game{{.server = Driver::Server::Sandbox}};
};

// Only in-app links lead to the private rooms.
struct PrivateRooms : InHall {
    // The base constructor has already entered the hall, so the link is followed from there and a
    // test body starts with the private-room hall on screen.
    explicit PrivateRooms(sandbox::Wire wire = sandbox::Wire::Whole) : InHall(wire) {
        dispatchEvent(EVT_INNER_LINK, {InnerLinkType{16}});
        game.waitUntil([] { return currentScene() == SCENE::Privy; }, "the private-room hall");
        game.wait(0.5);
    }
};
using Duel = InHall;
using PrivateRoomsOnEitherWire = OnEitherWire<PrivateRooms>;
using DuelOnEitherWire = OnEitherWire<Duel>;

TEST_F(PrivateRooms, CreationSendsTheChoicesAndARefusalClosesTheDialog) {
    web().script("/privy/createtable", {Reply::refusal(7, "not today")});
    // The switch 起手胡 starts on, so this tap turns it off. 庄闲算分 is locked and stays on in spite of
    // its tap, as the pairs below show.
    tapAll({"btn_privy_create", "4局", "扎一鸟", "起手胡", "庄闲算分", "bg_brown_light_triangle", "500"});
    EXPECT_TRUE(game.sees("400豆房间费"));
    game.tap("确认创建");
    game.expect("not today");
    EXPECT_FALSE(game.sees("确认创建"));

    const auto request = web().requests("/privy/createtable").at(0);
    EXPECT_EQ(request.number("playtype"), 13);
    // The choice of four hands travels as 2; a room of two hands sends 1.
    EXPECT_EQ(request.number("continuetype"), 2);
    EXPECT_EQ(request.number("btmoney"), 500);
    // (1, 1), (2, 0) and the locked (3, 1).
    EXPECT_EQ(request.text("options"), "CgQIARABCgQIAhAACgQIAxAB");
}

// The open list of base scores takes every touch: one beside it only folds it, and the choices below stay as they were.
TEST_F(PrivateRooms, ATouchBesideTheOpenPickerFoldsItAndReachesNothingBelow) {
    tapAll({"btn_privy_create"});
    // The positions are read while the list is folded, so the loop can touch the same spots when
    // the list is open over the dialog.
    const engine::Node* arrow = game.expect("bg_brown_light_triangle");
    const Vec2 opener = arrow->getWorldBox().center();
    const Vec2 fourHands = game.expect("4局")->getWorldBox().center();
    const Vec2 create = game.expect("确认创建")->getWorldBox().center();
    // The cells of the list are shown only while it is open, so finding one tells the state.
    const auto isOpen = [this] { return !game.shown<SelectPanelCell>().empty(); };

    for (const Vec2 beside : {fourHands, create}) {
        game.tap(opener);
        game.wait(0.5);
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(arrow->getRotation(), 0);
        game.tap(beside);
        game.wait(0.5);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(arrow->getRotation(), 180);
    }
    // One of the spots touched was the create button, so a touch that got through would have left
    // a request here.
    EXPECT_EQ(web().count("/privy/createtable"), 0u);

    // A second press while the list is still unfolding folds it again.
    game.tap(opener);
    game.wait(0.05);
    game.tap(opener);
    game.wait(0.5);
    EXPECT_FALSE(isOpen());

    // With the list folded the same spot does create the room. The 1 in the request shows that the
    // touch on 4局 did not get through either.
    game.tap(create);
    game.wait(0.5);
    EXPECT_EQ(web().requests("/privy/createtable").at(0).number("continuetype"), 1) << "still two hands";
}

TEST_P(PrivateRoomsOnEitherWire, ASeriesIsPlayedByItsRulesToItsFinalResultAndRecorded) {
    const Money before = beans();
    // Sorted walls deal the player, who is the banker, a winning hand.
    game.sandbox().dealer().onSeated = [](sandbox::Table& seated) { seated.stackWall(sortedWall()); };
    tapAll({"btn_privy_create", "扎一鸟", "起手胡", "确认创建"});
    game.expect("房间号：");
    game.expect("扎一鸟");
    // The robots have taken every seat.
    EXPECT_FALSE(game.sees("button/btn_invite_qq.png"));
    // The fee of 100 is charged as each hand starts, not when the room is made.
    EXPECT_EQ(beans(), before);
    // Kept for the end of the test, where the newest record must carry this number.
    const int room = model<PrivyModel>().getPrivyId();
    game.tap("开始游戏");
    int hands = 0;
    for (const char* progress : {"局数：1/2", "局数：2/2"}) {
        game.expect(progress);
        EXPECT_TRUE(game.shown<ContinueResultLayer>().empty());
        // Four of a kind would be an opening win, but the room plays none: the first question is the discard.
        game.waitUntil([this] { return !table()->hand()->offerTo(0).empty(); }, "the first question");
        EXPECT_TRUE(table()->hand()->offerTo(0).contains(sandbox::Token::Discard));
        // Checked in the first hand alone: afterwards the results of play have moved the balance
        // too, and the difference is no longer just the fee.
        if (++hands == 1) {
            EXPECT_EQ(game.sandbox().world()->me().money, static_cast<int64_t>(before) - 100);
        }
        game.wait(8);
        // From here the hand plays itself to its end, which is why the wait below has such a high
        // limit.
        dispatchEvent(NTF_MENU_CLICK, MENU::Trusteeship);
        game.waitUntil([this] { return game.sees("再来一局"); }, "the result", 600);
        // The room was made with 扎一鸟, so a hand turns one bird.
        EXPECT_EQ(table()->hand()->outcome()->birds.size(), 1u);
        game.wait(2);
        // Stacked before the tap, because the tap leads on to the next deal.
        table()->stackWall(sortedWall());
        game.tap("再来一局");
    }
    game.expect("共 2 局");
    game.wait(2);
    // The result of the series is closed first; the menu then leaves the table itself.
    game.back();
    game.wait(2);
    dispatchEvent(NTF_MENU_CLICK, MENU::Back);
    game.waitUntil([] { return currentScene() == SCENE::Privy; }, "the private-room hall");

    tapAll({"btn_privy_record"});
    const auto rooms = game.shown<engine::Label>();
    // Takes the first matching label, since the room just played must head the list. The ASSERT
    // ends the test before a missing label could be dereferenced.
    const auto firstRoom =
        std::ranges::find_if(rooms, [](auto* label) { return label->getText().ends_with("号房间"); });
    ASSERT_NE(firstRoom, rooms.end());
    EXPECT_EQ((*firstRoom)->getText(), std::to_string(room) + "号房间");
}

// Closing a hand's result leads on as going back to the table does: to the ready button, and after the last hand to
// the result of the series.
TEST_F(PrivateRooms, AClosedResultLeadsOnToTheNextHandAndToTheSeriesResult) {
    game.sandbox().dealer().onSeated = [](sandbox::Table& seated) { seated.stackWall(sortedWall()); };
    tapAll({"btn_privy_create", "确认创建"});
    game.tap("开始游戏");
    for (int hand = 1; hand <= 2; ++hand) {
        // Asks the server's table, not the screen. For the second hand it waits until one hand is
        // finished and another is running, so that trusteeship is switched on during play.
        game.waitUntil([this, hand] { return table()->handsPlayed() == hand - 1 && table()->isPlaying(); }, "the deal");
        table()->setTrusteeship(table()->playerSeat(), true);
        game.waitUntil([this] { return game.sees("再来一局"); }, "the result", 600);
        table()->stackWall(sortedWall());
        game.tap("btn_result_close");
        if (hand == 1) game.tap("开始游戏");
    }
    game.expect("共 2 局");
}

// The rules slide in as the table opens, straddling the row of the column's middle button, and leave every player in
// sight.
TEST_F(PrivateRooms, TheRulesSlideInBesideThePlayers) {
    tapAll({"btn_privy_create", "确认创建"});
    game.expect("房间号：");
    game.wait(1.5);
    const engine::Rect rules = game.expect("bg/bg_play_rule.png")->getWorldBox();
    EXPECT_NEAR(rules.center().y, screen::height() * 0.23f + screen::fit(75), 1);
    // The panel is meant to run past the right edge of the screen by fit(20).
    EXPECT_NEAR(rules.right(), screen::width() + screen::fit(20), 1);
    const auto heads = game.shown<Head>();
    EXPECT_EQ(heads.size(), 4u);
    for (const Head* head : heads)
        EXPECT_FALSE(rules.intersects(head->getWorldBox()))
            << head->getWorldBox().center().x << "," << head->getWorldBox().center().y;
}

TEST(TableRules, ListTheChosenOptionAndTheSwitchesThatAreOn) {
    // Rule 1 is a choice, so its value 2 picks B. Of rules 5, 6 and 7 the one with value 1 is
    // listed as C; D at 0 and E at 2 are left out, although each has an option with that very
    // value.
    const auto lines = TableRulePannel::calculateContent(
        PLAY_TYPE::ChangSha,
        {{1, 2, {{1, "A"}, {2, "B"}}}, {5, 1, {{1, "C"}}}, {6, 0, {{0, "D"}}}, {7, 2, {{2, "E"}}}});
    EXPECT_EQ(lines, (std::vector<std::string>{"zozi", "B", "C"}));
}

TEST_F(PrivateRooms, AShorterListOfBaseScoresFallsBackToItsFirst) {
    web().script("/privy/cfg", {Reply::body(R"({"code": 0, "btmoneys": [{"btmoney": 30, "cost": 3}], "plays": [
        {"playtype": 13, "totalgames": 2, "gameid": 16, "btmoney": [10, 777]},
        {"playtype": 13, "totalgames": 4, "gameid": 16, "btmoney": [30]}]})")});
    // 777 is picked while the room has two hands. Four hands offer 30 alone, so the choice falls
    // back to 30, and the fee line shows its cost of 3.
    tapAll({"btn_privy_create", "bg_brown_light_triangle", "777", "4局"});
    EXPECT_TRUE(game.sees("3豆房间费"));
}

TEST_F(PrivateRooms, AnEntryReplyWithoutMoneyKeepsTheBalance) {
    const Money before = beans();
    // The reply names the room but no balance. The missing field must not be read as 0 beans.
    web().script("/privy/jointable", {Reply::body(R"({"code": 0, "privyid": 12})")});
    dispatchEvent(EVT_PRIVY_JOIN_TABLE, 12);
    game.waitUntil([] { return model<PrivyModel>().getPrivyId() == 12; }, "the room");
    EXPECT_EQ(beans(), before);
}

TEST_F(PrivateRooms, AFriendsRoomIsFoundByItsNumberAndJoined) {
    {
        auto world = game.sandbox().world();
        const sandbox::Json room = sandbox::replyFile("private-room").with({{"money_min", 90000}, {"totalgames", 2}});
        world->privateTables[12] = {.number = 12, .owner = 1, .ownerNick = "Ann", .room = room, .options = "CgQIARAB"};
    }
    model<UserModel>().updateMyMoney(100);
    // The keys leave 012 after the deletion, and the request below carries 12 without the leading
    // zero.
    tapAll({"btn_privy_join", "0", "1", "7", "删除", "2", "确定"});
    game.expect("【Ann】的房间");
    EXPECT_EQ(web().requests("/privy/roominfo").at(0).text("privytableid"), "12");
    // The delete key is gone, so the number pad has made way for the room's dialog.
    EXPECT_FALSE(game.sees("删除"));
    game.tap("加入");
    game.expect("您需要拥有9万豆才可进入该房间");
    game.back();

    // Raised in the server's world and not in the client's model, because the server decides on
    // the entry.
    game.sandbox().world()->me().money = 90000;
    game.tap("加入");
    game.waitUntil([] { return currentScene() == SCENE::PrivyGame; }, "the room's table");
    game.expect("房间号：12");
    game.expect("扎一鸟");
    game.waitUntil([this] { return table() != nullptr; }, "a seat");
    EXPECT_EQ(table()->birds(), 1);
    // Both attempts reached the server, so the first refusal was its answer and not a check made
    // by the client alone.
    EXPECT_EQ(web().requests("/privy/jointable").size(), 2u);
}

// The switches of a room travel as one option each: the join dialog ticks the one that is on and shows the other
// unticked, beside the one choice of the birds.
TEST_F(PrivateRooms, TheJoinDialogShowsOneItemForEachSwitchTickedWhenItIsOn) {
    {
        auto world = game.sandbox().world();
        const auto& room = sandbox::replyFile("private-room");
        // Two birds, a first-hand win, no dealer's share.
        world->privateTables[12] = {
            .number = 12, .owner = 1, .ownerNick = "Ann", .room = room, .options = "CgQIARACCgQIAhABCgQIAxAA"};
    }
    dispatchEvent(EVT_PRIVY_ROOM_INFO, 12);
    game.expect("【Ann】的房间");
    std::map<std::string, bool> ticked;
    for (const CheckItem* item : game.shown<CheckItem>()) {
        // The parts are read by position: child 1 is the tick, whose visibility is the state, and
        // child 2 carries the caption. A new order of children would break this.
        const auto parts = item->getChildren();
        ticked[parts.at(2)->getCaption()] = parts.at(1)->isVisible();
    }
    // The birds are one choice of three with a single tick, and each switch has one item. An extra
    // item for the off state would enlarge the map and fail the comparison.
    const std::map<std::string, bool> expected{
        {"不扎鸟", false}, {"扎一鸟", false}, {"扎两鸟", true}, {"起手胡", true}, {"庄闲算分", false}};
    EXPECT_EQ(ticked, expected);
}

// The small games open from the footer over the cards of the private-room hall, as the main hall's panels do.
TEST_F(PrivateRooms, TheSmallGamesPanelOpensOverTheHallsCards) {
    Heard<MENU> menus(NTF_MENU_CLICK);
    game.tap("button/btn_small_game.png");
    game.wait(0.5);
    game.tap("button/btn_attached.png");
    game.wait(0.5);
    // Comparing the whole list also catches a second click event or one for another menu entry.
    EXPECT_EQ(menus.all, (std::vector{MENU::AttachedGames}));
}

// Only Changsha rooms are dealt, so the table of other rules is set up as the match notice would.
TEST_F(PrivateRooms, ATableOfOtherRulesInvitesUntilItIsFullAndAsksTheLastPlayerBeforeLeaving) {
    // The models are filled before the join event, because the table is set up from them.
    model<OnlineModel>().setPlayType(PLAY_TYPE::TwoPlayer);
    model<OnlineModel>().setRoomType(RoomType::Privy);
    model<PrivyModel>().setPrivyId(12);
    model<RoomModel>().setCurrentRoomInfo({.playtype = PLAY_TYPE::TwoPlayer, .base_point = 100, .totalgames = 4});
    dispatchEvent(NTF_JOIN_GAME_PRIVY);
    game.waitUntil([] { return currentScene() == SCENE::PrivyGame; }, "the room's table");
    EXPECT_NE(appView->getMediator("PrivyGameMediator"), nullptr);
    game.expect("房间号：12");
    game.expect("二人麻将");

    // Sends the client a notice with a single event. Index 0 exists because addEvent has just
    // added it, and the pause lets the client react before the next check.
    const auto seatEvent = [this](sandbox::TableEvent type, UserId user, int seat) {
        NTFTableEvent events;
        sandbox::addEvent(events, type, static_cast<std::int64_t>(user));
        events.mutable_event_list(0)->set_seat_id(seat);
        game.sandbox().game().broadcast(MsgId::NTFTableEvent, events);
        game.wait(0.5);
    };
    constexpr UserId kFriend = 2001;
    const char* const invite = "button/btn_invite_qq.png";
    // Two seats make this table full: the invitation shows with one taken, goes when the friend
    // sits down and returns when the friend leaves. That also leaves the player alone, which the
    // question at the end depends on.
    seatEvent(sandbox::TableEvent::SitDown, model<UserModel>().getMyUserId(), 0);
    EXPECT_TRUE(game.sees(invite));
    seatEvent(sandbox::TableEvent::SitDown, kFriend, 1);
    EXPECT_FALSE(game.sees(invite));
    seatEvent(sandbox::TableEvent::LeaveTable, kFriend, 1);
    EXPECT_TRUE(game.sees(invite));

    // A player who has asked for the next hand is not offered to start at once; the tip goes when its count is over.
    dispatchEvent(NTF_TIME_RESULT, {.seconds = 2, .started = true});
    game.expect("连打未结束，稍后自动开始");
    EXPECT_FALSE(game.sees("立即开始"));
    game.expectGone("连打未结束，稍后自动开始");

    // Cancelling must keep the player at the table, and the second attempt must ask again before
    // the room is given up.
    game.back();
    game.tap("取 消");
    EXPECT_EQ(currentScene(), SCENE::PrivyGame);
    game.back();
    game.expect("房间里就剩你了，离开后房间将被收回，确认离开？");
    game.tap("确 认");
    game.waitUntil([] { return currentScene() == SCENE::Privy; }, "the private-room hall");
}

TEST_F(PrivateRooms, FriendsAreInvitedFromTheTableWhileSeatsAreFree) {
    tapAll({"btn_privy_create", "确认创建"});
    game.expect("房间号：");
    const int room = model<PrivyModel>().getPrivyId();
    game.wait(1);
    // The robots fill the room, and a full table shows no invitations, so the client is told that
    // they have left.
    for (const std::int64_t robot : {2001, 2002, 2003}) {
        NTFTableEvent events;
        sandbox::addEvent(events, sandbox::TableEvent::LeaveTable, robot);
        game.sandbox().game().broadcast(MsgId::NTFTableEvent, events);
    }
    game.expect("button/btn_invite_wechat.png");

    const std::string text = "来zozi进私人场房间号" + std::to_string(room) + "，和我一起麻翻天";
    tapAll({"button/btn_invite_wechat.png", "button/btn_invite_qq.png"});
    const auto& calls = game.host().calls();
    ASSERT_GE(calls.size(), 2u);
    // The two taps are the last two calls to the host, in that order. Counting from the end
    // ignores earlier calls, and the size check above keeps the index in range.
    EXPECT_TRUE(calls[calls.size() - 2].starts_with("sharePage 0 0 " + text + "|"));
    EXPECT_TRUE(calls.back().starts_with("sharePage 2 0 " + text + "|"));

    game.tap("button/btn_invite_horn.png");
    game.expect("您将消耗1个喇叭，邀请朋友来：");
    game.tap("发  送");
    // The message costs one horn, and the wait ends when the server has taken it and 4 are left.
    game.waitUntil([this] { return game.sandbox().world()->me().props[sandbox::prop::kHorn] == 4; }, "the loudspeaker");
}

TEST_F(PrivateRooms, LeavingTheHandsOfASeriesBringsTheListBack) {
    tapAll({"btn_privy_record", "368215号房间"});
    game.expect("战绩详情");
    // The hands replace the list instead of lying over it, so going back has to bring it up again.
    EXPECT_FALSE(game.sees("368215号房间"));
    game.back();
    game.expect("368215号房间");
    EXPECT_FALSE(game.sees("战绩详情"));
}

TEST_F(Duel, EntryNeedsAnOpenWindowAndEnoughBeans) {
    int plays = 0;
    addEventListener(EVT_DUELMATCH_PLAY, [&] { ++plays; });
    // Scripted before the dialog is asked for, so that the challenge is answered with these hours
    // instead of a game.
    web().script("/activitycenter/play/cfg", {Reply::body(R"({"code": 0, "time": "22:00-20:00"})")});
    dispatchEvent(EVT_DUELMATCH_OPTION);
    game.tap("挑 战");
    game.expect("活动开启时间22:00-20:00");
    game.back();

    // One bean short of the minimum. The hours no longer stand in the way, so this refusal names
    // the beans.
    model<UserModel>().updateMyMoney(79999);
    dispatchEvent(EVT_DUELMATCH_OPTION);
    game.tap("挑 战");
    game.expect("生死局的准入条件为：80000豆");
    EXPECT_EQ(plays, 0);

    // Exactly 80000 is enough, and the check event leads to one play.
    model<UserModel>().updateMyMoney(80000);
    dispatchEvent(EVT_CHECK_DUELMATCH_ENTER);
    EXPECT_EQ(plays, 1);
}

TEST_F(Duel, TheLinkToTheDuelLeadsThroughTheChallengeToTheDuelRoom) {
    dispatchEvent(EVT_INNER_LINK, {InnerLinkType{25}});
    game.tap("挑 战");
    game.waitUntil([&] { return table() && table()->isPlaying(); }, "the first hand");
    EXPECT_EQ(table()->room()["roomid"].integer(), 1320);
    // A duel uses the ordinary game scene; the flag and the title below tell it apart.
    EXPECT_EQ(currentScene(), SCENE::Game);
    EXPECT_TRUE(model<OnlineModel>().getDuelMatch());
    EXPECT_TRUE(game.sees("txt/txt_table_title_duel.png"));
}

// After a lost hand, a revenge that the player cannot pay for offers a relive card, and waiting gives the duel up.
TEST_P(DuelOnEitherWire, ALoserWhoCannotPayForRevengeIsOfferedAReliveCardAndGivesUp) {
    dispatchEvent(EVT_DUELMATCH_OPTION);
    game.tap("挑 战");
    game.waitUntil([&] { return table() && table()->isPlaying(); }, "the first hand");
    table()->setTrusteeship(table()->playerSeat(), true);
    game.waitUntil([&] { return !table()->isPlaying(); }, "the end of the hand", 600);
    // A revenge that can be paid for is the next hand at the same table.
    game.wait(2);
    dispatchEvent(EVT_DUELMATCH_CHALLENGE_WIN);
    // One hand finished and another running shows that the revenge was dealt at the same table.
    game.waitUntil([&] { return table()->handsPlayed() == 1 && table()->isPlaying(); }, "the revenge");
    table()->setTrusteeship(table()->playerSeat(), true);
    game.waitUntil([&] { return !table()->isPlaying(); }, "the end of the revenge", 600);

    std::vector<std::string> hornTips;
    addEventListener(NTF_HORN_TIP, [&](const std::string& tip) { hornTips.push_back(tip); });
    // The player still has a seat here, so the link must give a tip to leave first, and give it
    // once.
    dispatchEvent(EVT_JOIN_DUELMATCH, DUEL_ENTRY::HornLink);
    EXPECT_EQ(hornTips, std::vector<std::string>{"请离开房间后再加入吧"});

    // The server marks a loser who cannot pay in the result; a Changsha result has no room for it.
    QYRESULTDATA result = model<GameModel>().getResultData();
    result.duel_relive = true;
    model<GameModel>().setResultData(result);
    dispatchEvent(EVT_DUELMATCH_CHALLENGE_WIN);
    game.expect("哎呀，豆不足，使用复活卡怼回去");
    EXPECT_TRUE(game.sees("购  买"));
    // Nobody answers the offer. Its count runs out during this wait, and the client goes back to
    // the hall.
    game.wait(62);
    game.waitUntil([] { return currentScene() == SCENE::Hall; }, "the hall");
    EXPECT_EQ(table(), nullptr);
    // Giving up between hands must not be counted as an escape.
    EXPECT_EQ(game.sandbox().world()->me().escapes, 0);
}

TEST_F(Duel, TheReliveOfferGivesUpOnceASecondAfterShowingZero) {
    int givenUp = 0;
    addEventListener(EVT_DUELMATCH_COUNT_END, [&] { ++givenUp; });
    // Counting from 2, the dialog shows zero after 2 seconds and gives up after 3. The check at
    // 2.5 falls between the two, and the one at 5.5 leaves time for a second event, which must not
    // come.
    appView->addTo(LAYER::Dialogs, make<DuelMatchMoneyLackDialog>(2, QYPROPINFO{}, 100));
    game.wait(2.5);
    EXPECT_EQ(givenUp, 0);
    game.wait(3);
    EXPECT_EQ(givenUp, 1);
}

// The tests written with TEST_P run only through such a line, once for each entry of kWires.
INSTANTIATE_TEST_SUITE_P(Wire, PrivateRoomsOnEitherWire, testing::ValuesIn(kWires), nameOfWire);
INSTANTIATE_TEST_SUITE_P(Wire, DuelOnEitherWire, testing::ValuesIn(kWires), nameOfWire);

}  // namespace

// Between two hands the banner's start button must not reach the guessing game's button at the table's edge.
TEST(PrivyPause, TheStartButtonKeepsClearOfTheTablesSideButtonsAtEveryShape) {
    // Each screen size needs a driver of its own, so the steps of the private-room fixture are
    // repeated here.
    for (const engine::Size size : {engine::Size{1280, 720}, {1024, 768}, {1560, 720}}) {
        Driver game{{.size = size, .server = Driver::Server::Sandbox}};
        game.enterHall();
        dispatchEvent(EVT_INNER_LINK, {InnerLinkType{16}});
        game.waitUntil([] { return currentScene() == SCENE::Privy; }, "the private-room hall");
        for (const char* caption : {"btn_privy_create", "确认创建"}) {
            game.tap(caption);
            game.wait(0.5);
        }
        game.expect("房间号：");
        game.wait(1);
        // The start button is offered to a player who has not yet asked for the next hand, hence
        // false.
        dispatchEvent(NTF_TIME_RESULT, {.seconds = 8, .started = false});
        // Measures the caption's parent, so that the whole button counts and not just its text.
        const engine::Rect start = game.expect("立即开始")->getParent()->getWorldBox();
        const engine::Rect guess = game.expect("icon/icon_guess_card.png")->getWorldBox();
        EXPECT_FALSE(start.intersects(guess)) << "at " << size.width << "x" << size.height;
    }
}
