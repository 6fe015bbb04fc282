/*
 * Plays stretches of a hand at a whole table and checks what the player sees and hears. Tests
 * drive it by process steps and by events, move time on with game.wait, and then read the shown
 * nodes, the recorded sounds or the events collected by heard. Data goes into the models before
 * the event that announces it, because the event often carries little more than a type. Waits just
 * short of and just past a delay pin down when something happens.
 */
#include <algorithm>

#include "App/Util/MusicUtil.h"
#include "ChangSha/Model/CSGameModel.h"
#include "Engine/Services/Audio.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Hand/DeckLayerBase.h"
#include "Game/View/Seats/SeatBadges.h"
#include "Game/View/Tips/GameTipLayer.h"
#include "Result/Common/ResultScreen.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Tests/Game/Table/TableFixture.h"

namespace {

struct CourseOfAHand : TableFixture {
    CourseOfAHand() {
        engine::Audio::getInstance()->onEffect = [this](const std::string& file) { sounds.push_back(file); };
    }
    // The callback holds `this` and sits in a shared Audio instance that outlives the fixture, so
    // it must be removed before `sounds` is gone.
    ~CourseOfAHand() override { engine::Audio::getInstance()->onEffect = nullptr; }

    auto timesHeard(const std::string& name) const {
        return std::ranges::count_if(sounds, [&](const std::string& file) { return file.find(name) != file.npos; });
    }

    // Such as "red 05".
    std::string compass() const {
        std::string digits;
        for (auto* node : game.shownNodes()) {
            const std::string name = node->getCaption();
            if (name.starts_with("num/num_blue_order") || name.starts_with("num/num_red_order")) {
                // The digit stands just before a four-character ending such as ".png", hence the
                // fifth character from the end. Digits are joined in the order the nodes are
                // shown.
                digits += name[name.size() - 5];
            }
        }
        return (game.sees("num_red_order") ? "red " : "blue ") + digits;
    }

    std::vector<std::string> sounds;
};

TEST_F(CourseOfAHand, OnlyTheOwnCountdownRingsAndAnyCountFitsTwoDigits) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    struct Case {
        int seat, seconds;
        float wait;
        const char* shown;
        int rings;
    };
    // The count falls by one each full second: 8 after 2.5 seconds reads 06. It is held between 0
    // and 99, yet runs on beneath: 101 after 1.5 seconds is 100 and reads 99, after 3.5 seconds it
    // reads 98. The same 04 is red with two rings on the own turn, but blue and silent on the left
    // seat's.
    for (const Case& turn : {Case{SEAT::Self, 8, 2.5, "blue 06", 0},
                             {SEAT::Self, 8, 4.5, "red 04", 2},
                             {SEAT::Left, 8, 4.5, "blue 04", 0},
                             {SEAT::Left, 1, 2.5, "red 00", 0},
                             {SEAT::Self, 101, 1.5, "blue 99", 0},
                             {SEAT::Self, 101, 3.5, "blue 98", 0},
                             {SEAT::Self, -7, 0.5, "blue 00", 0}}) {
        sounds.clear();
        table.step(PROCESS::Grab, turn.seconds, turn.seat);
        game.wait(turn.wait);
        EXPECT_EQ(compass(), turn.shown);
        EXPECT_EQ(timesHeard("sfx_clock"), turn.rings) << turn.shown;
    }
}

TEST_F(CourseOfAHand, TheOtherSeatOfTwoLightsTheTopPlate) {
    WholeTable table(game, PLAY_TYPE::TwoPlayer);
    table.step(PROCESS::Start);
    game.expect("64");
    table.step(PROCESS::Discard, 15, 1);
    EXPECT_TRUE(game.sees("icon_west_bright"));
    EXPECT_FALSE(game.sees("icon_south_bright"));
}

TEST_F(CourseOfAHand, TheMusicIsAsLoudInEveryHand) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    // Several hands are needed to catch a volume that is scaled again at each start: 0.8 in the
    // first hand would become 0.64 in the second. The player's own setting must stay at 1
    // throughout.
    for (int hand = 0; hand < 3; ++hand) {
        table.step(PROCESS::Start);
        EXPECT_FLOAT_EQ(engine::Audio::getInstance()->getMusicVolume(), 0.8f);
        table.step(PROCESS::Result);
        EXPECT_FALSE(engine::Audio::getInstance()->isMusicPlaying());
    }
    EXPECT_FLOAT_EQ(util::MusicUtil::GetMusicVolume(), 1);
}

TEST_F(CourseOfAHand, TheDiceLeadToTheDealUnlessPlayHasOvertakenThem) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    // `rolls` is a reference to a list that goes on filling, so it is taken before the first event
    // and read again after each wait.
    const auto& rolls = heard(NTF_DEAL_BEGIN);
    table.state().setBankerSeat(0);
    table.state().setDices({5, 3});
    dispatchEvent(NTF_DICE_BEGIN);
    game.wait(3);
    // The 8 is the sum of the dice 5 and 3.
    EXPECT_EQ(rolls, (std::vector<DiceRoll>{{8, 3}}));

    table.step(PROCESS::Start);
    dispatchEvent(NTF_DICE_BEGIN);
    // This discard arrives before the dice have finished, so they must not announce a deal into a
    // hand already under way; the list keeps its single entry.
    table.step(PROCESS::Discard, 15, SEAT::Right);
    game.wait(3);
    EXPECT_EQ(rolls.size(), 1u);
}

TEST_F(CourseOfAHand, BirdsAreTurnedUpAtThisHandsCatcher) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    // Both rounds use one table, so the second shows that the birds move to the new catcher and
    // that a new start has cleared the old ones.
    for (const auto& [catcher, titleX] : {std::pair{SEAT::Right, 440}, {SEAT::Left, 840}}) {
        table.step(PROCESS::Start);
        EXPECT_FALSE(game.sees("bg_cs_zhabird"));
        model<CSGameModel>().setCatchBirds({0, 4});
        table.step(PROCESS::Catch);
        dispatchEvent(NTF_STORE_BIRDS_DATA, BirdHits{catcher, 2, catcher});
        EXPECT_NEAR(placeOf("icon_cs_zhabird").x, titleX, 1);
        game.expect("bg_cs_zhabird");
    }
    // Clearing a seat that caught nothing still takes the birds away.
    dispatchEvent(NTF_SEAT_CLEAR, SEAT::Opposite);
    EXPECT_FALSE(game.sees("bg_cs_zhabird"));
}

TEST_F(CourseOfAHand, TheResultSoundsAsItEndedForThePlayer) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    struct Case {
        const char* name;
        QYCSRESULTITEM me, other;
        int wins, losses;
    };
    // A win by another player with no firer counts as a loss for everyone else, but a hand fed by
    // someone else leaves the player silent.
    for (Case result : {Case{"won", {.is_winner = true}, {}, 1, 0},
                        {"fed the win", {.is_firer = true}, {}, 0, 1},
                        {"paid a self-draw", {}, {.is_winner = true}, 0, 1},
                        {"watched", {}, {.is_firer = true}, 0, 0}}) {
        sounds.clear();
        // The id marks this item as the player's own; the other items keep their default id.
        result.me.user_id = kOfflineUserId;
        model<CSGameModel>().setResultData({.items = {result.me, result.other, {}, {}}});
        model<CSGameModel>().setResultType(RESULT_TYPE::Win);
        dispatchEvent(NTF_GAME_RESULT, RESULT_TYPE::Win);
        // The sound is due about four seconds after the result: nothing at 3.9, one sound by 4.1.
        // Showing the result again must add neither a sound nor a second screen.
        game.wait(3.9f);
        EXPECT_TRUE(sounds.empty());
        game.wait(0.2f);
        // Looking at it again is silent.
        dispatchEvent(NTF_GAME_RESULT, RESULT_TYPE::None);
        game.wait(0.1f);
        EXPECT_EQ(game.shown<ResultScreen>().size(), 1u);
        EXPECT_EQ(timesHeard("sfx_game_win"), result.wins) << result.name;
        EXPECT_EQ(timesHeard("sfx_game_lose"), result.losses) << result.name;
    }
}

TEST_F(CourseOfAHand, ADuelEndsInRedBagsOnlyOnceItIsWon) {
    model<OnlineModel>().setDuelMatch(true);
    WholeTable table(game, PLAY_TYPE::TwoPlayer);
    const auto& redBags = heard(NTF_GRAB_REDBAG_LAYER);
    // Results hold the seat as the game data numbers it, so the seat on screen is translated
    // first.
    const QYRESULTITEM mine{.seat = table.realSeat(SEAT::Self), .total_score = 8, .hu_data = {.hu_pattern = 0}};
    QYRESULTDATA result{.temporary = true, .duel_relive = true, .items = {mine, {}}};

    model<GameModel>().setResultData(result);
    dispatchEvent(NTF_GAME_RESULT, RESULT_TYPE::Win);
    game.expect("胜负未分，与君再战一局");
    game.wait(4);
    EXPECT_TRUE(sounds.empty());

    result.temporary = false;
    model<GameModel>().setResultData(result);
    dispatchEvent(NTF_GAME_RESULT, RESULT_TYPE::Win);
    game.wait(2.1f);
    EXPECT_EQ(timesHeard("sfx_game_win"), 1);
    // The list covers both results, so a single entry also proves that the undecided one asked for
    // no red bags.
    EXPECT_EQ(redBags, std::vector{REDBAG_LAYER::Show});
}

TEST_F(CourseOfAHand, AWaitForATableReportsOnlyWhenItRunsOut) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    const auto& reports = heard(NTF_MATCH_TABLE_TIP);
    table->tips().showTip(TXT_TIP_TYPE::Matching);
    game.wait(5);
    // Clearing the tip must stop its countdown too: the 20 seconds that follow would otherwise run
    // it out. The next tip starts from the full time, reads 0 after 20.5 seconds and reports only
    // after that.
    table->tips().clearTip();
    game.wait(20);
    table->tips().showTip(TXT_TIP_TYPE::Matching);
    game.wait(20.5f);
    game.expect("正在速配玩伴（0）");
    EXPECT_TRUE(reports.empty());
    game.wait(3);
    EXPECT_EQ(reports, std::vector{MATCH_TIP::TakingLong});
}

TEST_F(CourseOfAHand, AutomaticPlayIsSwitchedOnInTheReadyPanelAndOffOnItsShield) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    EventWrapper server;
    // Stands in for the server, which confirms a request by sending the same state back; the table
    // changes on that notice.
    server.addEventListener(EVT_OPTION_AUTO, [](bool isOn) { dispatchEvent(NTF_OPTION_AUTO, isOn); });
    const auto& requests = heard(EVT_OPTION_AUTO);
    // The hand waits for 21 or 24 beside 22, 23. It holds neither, so all four copies can still be
    // out.
    table.setHand(SEAT::Self, {0, 0, 0, 4, 4, 17, 17, 17, 22, 23, 36, 36, 36});
    dispatchEvent(NTF_READY_HAND_PANEL);

    game.tap("btn_hand_ready_small");
    game.expect("4张");
    game.tap("bg_brown_round_tip");
    EXPECT_FALSE(game.sees("4张"));
    game.tap("取消自动摸打");
    EXPECT_FALSE(game.sees("取消自动摸打"));
    EXPECT_EQ(requests, (std::vector{true, false}));
}

// At the Changsha table the touch that closes the panel still reaches the hand below it.
TEST_F(CourseOfAHand, TheReadyPanelTogglesOnItsButtonAndClosesOnATouchBesideIt) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    table.setHand(SEAT::Self, {0, 0, 0, 4, 4, 17, 17, 17, 22, 23, 36, 36, 36});
    table.showHands();
    dispatchEvent(NTF_READY_HAND_PANEL);
    game.tap("btn_hand_ready_small");
    game.tap("btn_hand_ready_small");
    EXPECT_FALSE(game.sees("4张"));

    game.tap("btn_hand_ready_small");
    // A touch on the panel itself must not close it, unlike the touch on a tile below.
    game.tap(placeOf("4张"));
    EXPECT_TRUE(game.sees("4张"));
    const Node* tile = game.shown<DeckLayerBase>().at(0)->getDeck()->getCards().at(0).get();
    game.tap(tile);
    game.wait(0.3f);
    EXPECT_FALSE(game.sees("4张"));
    EXPECT_FLOAT_EQ(tile->getY(), 40);
}

TEST_F(CourseOfAHand, ASeatForgetsAnOldStreakAndFreesItsBeanPlaces) {
    WholeTable table(game, PLAY_TYPE::RoreDi);
    game.step();  // the table shows once its pictures are in
    const auto mark = [](ROLE_MARK kind, int value) {
        dispatchEvent(NTF_ROLE_MARK, QYROLEMARK{kind, value, SEAT::Left});
    };
    mark(ROLE_MARK::Banker, 2);
    EXPECT_TRUE(game.sees("x2"));
    mark(ROLE_MARK::Banker, 0);
    EXPECT_FALSE(game.sees("x2"));

    mark(ROLE_MARK::AddedKong, 1);
    mark(ROLE_MARK::ExposedKong, 1);
    mark(ROLE_MARK::ConcealedKong, 1);
    // Read before the clear, since the bean is gone afterwards. Places go by order of arrival, not
    // by kind: the concealed kong came third at first, but takes the first place once the seat is
    // cleared.
    const Vec2 first = placeOf("icon_climb_bean");
    EXPECT_LT(first.x, placeOf("icon_dot_bean").x);
    dispatchEvent(NTF_KONG_MARK_CLEAR, SEAT::Left);
    mark(ROLE_MARK::ConcealedKong, 2);
    EXPECT_EQ(game.shown<BeanInfoSprite>().size(), 1u);
    EXPECT_EQ(placeOf("icon_stuffy_bean"), first);
}

}  // namespace
