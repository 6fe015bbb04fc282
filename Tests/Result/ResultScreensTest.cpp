/*
 * Drives the result screens as a player would, tapping captions and images, and checks what is
 * then seen and which notifications go out. `show` puts a screen on the results layer, and the
 * listeners in `ResultScreens` record the events, so a test can tell a screen that leaves by
 * itself from one that asks to be removed. Hands come from `samples`; `finish` turns one into the
 * form that the brief and detail screens take. Two tests register a mediator instead and let
 * `NTF_GAME_RESULT` bring the screen up.
 */
#include "App/Framework/AppModel.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/Profile.h"
#include "App/Util/PositionUtil.h"
#include "ChangSha/Mediator/CSGameMediator.h"
#include "ChangSha/Model/CSGameModel.h"
#include "Game/Mediator/GameMediator.h"
#include "Game/Model/OnlineModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Result/Brief/BriefMyPannel.h"
#include "Result/Brief/BriefOtherPannel.h"
#include "Result/Brief/ResultBriefLayer.h"
#include "Result/ChangSha/CSResultLayer.h"
#include "Result/ChangSha/CSResultOtherPanel.h"
#include "Result/Detail/ResultLayer.h"
#include "Result/Detail/ResultMinusPanel.h"
#include "Result/Detail/ResultPanel.h"
#include "Result/Detail/ScoreTexts.h"
#include "Result/Series/ContinueResultLayer.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/MammonEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "SideGames/Model/MammonModel.h"
#include "Tests/Result/ResultFixture.h"

namespace {

using enum PLAY_TYPE;

// What a node's shown children cover, each on its own, and all of it together.
std::vector<Rect> partsOf(const Node& node) {
    std::vector<Rect> parts;
    // The lambda receives itself as `self` in order to recurse, and it needs the written return
    // type because it calls itself before one could be deduced.
    const auto collect = [&](const auto& self, const Node& parent) -> void {
        for (const auto& child : parent.getChildren()) {
            // A hidden node takes its whole subtree with it, whereas a node with an empty box is
            // left out but its children are still visited.
            if (!child->isVisible()) continue;
            if (!child->getWorldBox().isEmpty()) parts.push_back(child->getWorldBox());
            self(self, *child);
        }
    };
    collect(collect, node);
    return parts;
}

Rect extentOf(const Node& node) {
    // Starts from a real part, since an empty box at the origin would stretch the result to it.
    // `at` throws if the node shows nothing.
    Rect box = partsOf(node).at(0);
    for (const Rect& part : partsOf(node)) {
        const float left = std::min(box.x, part.x);
        const float bottom = std::min(box.y, part.y);
        // For parts {10, 0, 20, 10} and {25, 5, 10, 10} the right edge is 35 and the top 15, which
        // gives {10, 0, 25, 15}. The old `box` is still read on the right-hand side, so all four
        // values have to be worked out before it is replaced.
        box = {left, bottom, std::max(box.right(), part.right()) - left, std::max(box.top(), part.top()) - bottom};
    }
    return box;
}

// The listeners are members here, so they are made after the base fixture's game and destroyed
// before it.
struct ResultScreens : ResultFixture {
    // Shows the brief as online, which is the `true`; the offline test builds its layer itself.
    RefPtr<ResultBriefLayer> showBrief(const QYRESULTDATA& hand, PLAY_TYPE playType = RoreDi, bool duel = false) {
        return show(make<ResultBriefLayer>(samples::finish(hand), playType, true, duel));
    }

    Heard<MENU> menus{NTF_MENU_CLICK};
    Counted removals{NTF_REMOVE_RESULT.name};
    Counted detailRemovals{NTF_REMOVE_RESULT_DETAIL.name};
    Counted closings{NTF_RESULT_CLOSED.name};
};

TEST_F(ResultScreens, ChangShaShowsTheHandAndLeadsOn) {
    const auto screen = show(make<CSResultLayer>(true, samples::changShaWin()));
    // The winner's 28倍 times the base of 100 makes the +2800.
    expectAll({"底分：100", "房费：50", "+2800", "-4000", "上家点炮 清一色    28倍", "碰碰胡6倍", "icon_cs_result_hu"});

    game.tap("再来一局");
    game.tap("btn_cs_result_table");
    EXPECT_EQ(menus.all, std::vector{MENU::NextHand});
    EXPECT_EQ(detailRemovals.times, 1);
    // Neither tap closes the screen: it stays up until `back`, and only then is the closing
    // reported.
    EXPECT_EQ(closings.times, 0);
    game.back();
    EXPECT_FALSE(screen->isRunning());
    EXPECT_EQ(closings.times, 1);
}

TEST_F(ResultScreens, ChangShaPatternListSurvivesWhatTheServerLeavesOut) {
    auto hand = samples::changShaWin();
    // One win is empty, and the other has two patterns, one of them an unknown type, but a single
    // multiple. The list must open all the same, showing the 12倍 it was given and 0倍 where there
    // is none.
    hand.items[2].wins = {{}, {0x01, {CS_HU_TYPE::AllPongs, CS_HU_TYPE{77}}, {12}}};
    show(make<CSResultLayer>(true, hand));
    game.tap("碰碰胡6倍");
    ASSERT_EQ(game.shown<CSResultMinusPanel>().size(), 1u);
    expectAll({"12倍", "0倍"});

    // A tap away from the list closes it.
    game.tap(Vec2{20, 300});
    EXPECT_TRUE(game.shown<CSResultMinusPanel>().empty());
}

TEST_F(ResultScreens, ChangShaWithoutAWinnerHasOnlyCloseAndPlayAgain) {
    auto hand = samples::changShaWin();
    hand.result_type = RESULT_TYPE::NoWinner;
    const auto screen = show(make<CSResultLayer>(true, hand));
    // Even when asked for, the share reward must not add a third button to a hand without a
    // winner.
    screen->setShareRewardVisible(true);
    EXPECT_EQ(game.shown<Button>().size(), 2u);
    // `back` is ignored here, unlike after a win; the close button is the way out.
    game.back();
    EXPECT_TRUE(screen->isRunning());
    EXPECT_EQ(closings.times, 0);
    game.tap("btn_result_close");
    EXPECT_FALSE(screen->isRunning());
    EXPECT_EQ(closings.times, 1);
}

// A tournament deals on by itself after its hand result, so a play-again button there would do nothing.
TEST_F(ResultScreens, ChangShaInATournamentOffersNoNextHand) {
    model<OnlineModel>().setRoomType(RoomType::Competition);
    auto noWinner = samples::changShaWin();
    noWinner.result_type = RESULT_TYPE::NoWinner;
    for (const auto& hand : {samples::changShaWin(), noWinner}) {
        const auto screen = show(make<CSResultLayer>(true, hand));
        EXPECT_FALSE(game.sees("再来一局"));
        // Taken away before the next round, so that `sees` looks at one screen at a time.
        screen->removeFromParent();
    }
    show(make<CSResultLayer>(false, samples::changShaWin()));
    EXPECT_TRUE(game.sees("再来一局")) << "offline the room type means nothing";
}

TEST_F(ResultScreens, ChangShaTellsAPoorWinnerWhatWasMissed) {
    auto hand = samples::changShaWin();
    // The hand was worth 2800 but only 1000 was paid out, so the text must name the 1800 that is
    // missing.
    hand.items[0].money_state = 2;
    hand.items[0].money_change = 1000;
    show(make<CSResultLayer>(true, hand));
    std::string text;
    // The sentence may be spread over several labels, so their texts are joined before the search.
    for (const auto* line : game.shown<Label>()) text += line->getText();
    EXPECT_NE(text.find("最多只赢了 1000 游戏豆，您少赢了 1800 豆"), std::string::npos) << text;
}

TEST_F(ResultScreens, BriefLeadsToTheDetailAndOnToTheNextHand) {
    showBrief(samples::fourPlayerWin());
    // 10 + 7 + 9 makes 26, and at a base of 100 that is the +2600 shown.
    expectAll({"+2600", "胡分：+10", "鸡分：+7", "豆分：+9", "-1800"});

    game.tap("btn_result_detail");
    expectAll({"底分:  100", "房费:  -50", "胡牌 热炮 清一色+10番  1鸡+6番 1豆+9番 ", "放炮 未叫嘴  ", "1包鸡-3番 "});
    std::vector<float> rows;
    for (const auto* row : game.shown<ResultPanel>()) rows.push_back(row->getY());
    // One row for each of the four seats, 107 apart from the top down.
    EXPECT_EQ(rows, (std::vector<float>{435, 328, 221, 114}));

    game.tap("btn_result_calculater");
    EXPECT_EQ(game.shown<ResultMinusPanel>().at(0)->getSize(), Size(450, 210));
    game.tap("btn_result_limit");
    EXPECT_TRUE(game.sees("有限责任制"));
    // Opening the limit page closes the payment bubble, so the two do not lie over each other.
    EXPECT_TRUE(game.shown<ResultMinusPanel>().empty());

    game.tap("再来一局");
    EXPECT_EQ(menus.all, std::vector{MENU::NextHand});
    // Going on from the detail takes both screens away: one removal for the detail and one for the
    // brief beneath it.
    EXPECT_EQ(detailRemovals.times, 1);
    EXPECT_EQ(removals.times, 1);
}

// The other seats' hands lie open under the brief, so their panels keep off them wherever that leaves the own panel
// clear. A short amount finds room between the right seat's hand and the detail button.
TEST_F(ResultScreens, OtherSeatsPanelsKeepOffTheirHandsAndOffTheOwnPanel) {
    QYRESULTDATA hand = samples::fourPlayerLoss();
    // Zero gives this seat the short amount that the comment above speaks of.
    hand.items[1].total_score = hand.items[1].money_change = 0;
    showBrief(hand);
    game.wait(1);
    std::vector<Rect> others;
    for (const auto* pannel : game.shown<BriefOtherPannel>()) others.push_back(extentOf(*pannel));
    ASSERT_EQ(others.size(), 3u);
    // The rightmost panel belongs to the right seat and the highest to the opposite one, as y
    // grows upwards.
    const Rect right = *std::ranges::max_element(others, {}, &Rect::x);
    const Rect opposite = *std::ranges::max_element(others, {}, &Rect::y);
    EXPECT_LT(right.right(), util::PositionUtil::getPosRoleDeck(SEAT::Right, kMaxSeats).x);
    EXPECT_LT(opposite.top(), util::PositionUtil::getPosRoleDeck(SEAT::Opposite, kMaxSeats).y);
    // The own panel is compared part by part, so another panel may stand in a gap between its
    // parts. The others count as whole boxes, gaps included.
    for (const Rect& own : partsOf(*game.shown<BriefMyPannel>().at(0))) {
        for (const Rect& other : others) EXPECT_FALSE(own.intersects(other));
    }
}

// In a duel the own panel stands higher, where the opposite seat's panel would cover its banner; the side seats' panels
// stay on their own sides.
TEST(DuelBrief, OtherSeatsPanelsKeepOffTheOwnBannerAtEveryShape) {
    for (const engine::Size size : {engine::Size{1280, 720}, {1024, 768}, {1560, 720}}) {
        // Each shape needs a game of its own size, so this test does without the fixture, whose
        // driver is made once with the default size.
        Driver game{{.size = size, .server = Driver::Server::Sandbox}};
        game.enterEmptyScene();
        samples::sitDown(RoreDi);
        QYRESULTDATA hand = samples::fourPlayerLoss();
        hand.duel_relive = true;
        appView->addTo(LAYER::Results, make<ResultBriefLayer>(samples::finish(hand), RoreDi, true, true));
        game.wait(1);
        std::vector<Rect> others;
        for (const auto* pannel : game.shown<BriefOtherPannel>()) others.push_back(extentOf(*pannel));
        ASSERT_EQ(others.size(), 3u);
        // After sorting by y the last is the opposite seat's panel. The first two are the side
        // seats in either order, hence the min and max below: one centre must lie left of the
        // middle and the other right of it.
        std::ranges::sort(others, {}, &Rect::y);
        const std::string where = engine::format("at %gx%g", size.width, size.height);
        EXPECT_LT(others[2].top(), util::PositionUtil::getPosRoleDeck(SEAT::Opposite, kMaxSeats).y) << where;
        EXPECT_LT(std::min(others[0].center().x, others[1].center().x), size.width / 2) << where;
        EXPECT_GT(std::max(others[0].center().x, others[1].center().x), size.width / 2) << where;
        for (const Rect& own : partsOf(*game.shown<BriefMyPannel>().at(0))) {
            for (const Rect& other : others) EXPECT_FALSE(own.intersects(other)) << where;
        }
    }
}

// Offline the own panel shows the fan value; the two-player tables write a gain in their own font.
TEST_F(ResultScreens, OfflineBriefWritesTheFanValueInTheTablesFont) {
    struct Case {
        QYRESULTDATA hand;
        PLAY_TYPE playType;
        const char* font;
    };
    // A four-seat win and loss use different fonts, and the two-player table has a third for its
    // gain.
    const Case cases[] = {{samples::fourPlayerWin(), RoreDi, "fonts/roredi_fnt_12.fnt"},
                          {samples::fourPlayerLoss(), RoreDi, "fonts/roredi_fnt_13.fnt"},
                          {samples::twoPlayerWin(), TwoPlayer, "fonts/common_fnt_12.fnt"}};
    // Picks a font that is surely not the expected one, for the comparison below.
    const auto otherFont = [](const std::string& font) {
        return font == "fonts/common_fnt_12.fnt" ? "fonts/roredi_fnt_12.fnt" : "fonts/common_fnt_12.fnt";
    };
    for (const auto& [hand, playType, font] : cases) {
        // The player is seated anew for each case, because the last one is played at a table of
        // two.
        samples::sitDown(playType);
        const auto brief = show(make<ResultBriefLayer>(samples::finish(hand), playType, false, false));
        const Label* fan = nullptr;
        for (const auto& node : game.shown<BriefMyPannel>().at(0)->getChildren()) {
            // The panel's children are of several kinds, so those that are not labels are passed
            // over.
            const auto* text = dynamic_cast<const Label*>(node.get());
            if (text && text->getText().starts_with("番值")) fan = text;
        }
        ASSERT_NE(fan, nullptr) << font;
        // The fonts' glyphs differ in size, so the text's size tells which one it was laid out in.
        ASSERT_NE(bitmapLabel(fan->getText(), font)->getSize(),
                  bitmapLabel(fan->getText(), otherFont(font))->getSize());
        EXPECT_EQ(fan->getSize(), bitmapLabel(fan->getText(), font)->getSize()) << fan->getText();
        // Without this the next round's `at(0)` could find the panel of this brief.
        brief->removeFromParent();
    }
}

TEST_F(ResultScreens, PaidBubbleListsEveryPaymentAndGrowsWithThem) {
    const auto hand = samples::finish(samples::fourPlayerLoss());
    // Joins one column of the bubble into a string, a bar after each line, so that order and
    // missing lines are checked too. Lines without an amount, such as 自摸, have an empty value.
    const auto column = [&](int seat, PLAY_TYPE playType) {
        std::string text;
        for (const auto& [name, value] :
             result::getScoreMinusDescribe(*hand, *hand->getRankVO(0), *hand->getRankVO(seat), playType)) {
            text += name + value + "|";
        }
        return text;
    };
    EXPECT_EQ(column(1, RoreDi), "未叫嘴|");
    EXPECT_EQ(column(2, RoreDi), "胡牌|自摸|大对子-5番|原缺-2番|查缺-2番|2鸡-2番|1豆-3番|");
    EXPECT_EQ(column(3, RoreDi), "叫嘴|");
    // Seat 2's column is the longest with seven lines. The bubble is 210 high in its plain form
    // and here gains two rows of 27, which makes 264.
    EXPECT_EQ(make<ResultMinusPanel>(*hand->getRankVO(0), *hand, RoreDi)->getHeight(), 210 + 2 * 27);
}

TEST_F(ResultScreens, TwoPlayerResultHasItsOwnWords) {
    showBrief(samples::twoPlayerWin(), TwoPlayer);
    expectAll({"+400", "总分数：4分"});
    game.tap("btn_result_detail");
    EXPECT_EQ(game.shown<ResultPanel>().size(), 2u);
    for (const char* absent : {"底分", "鸡牌", "叫嘴"}) EXPECT_FALSE(game.sees(absent)) << absent;
    game.back();
    EXPECT_TRUE(game.shown<ResultLayer>().empty());
    // `back` closes the detail alone; the brief under it is not asked to go.
    EXPECT_EQ(removals.times, 0);
}

TEST_F(ResultScreens, ResultsWithMissingSeatsStillOpenAndClose) {
    // A result without a single seat. The four-seat detail declines to be made and gives null,
    // while the two-player board opens and must close again.
    const auto empty = samples::finish({});
    EXPECT_FALSE(ResultLayer::create(true, empty, RoreDi, 0));
    const auto board = show(ResultLayer::create(true, empty, TwoPlayer, 0));
    game.tap("btn_result_help");
    game.back();
    EXPECT_FALSE(board->isRunning());

    const auto brief = showBrief({}, RoreDi, true);
    // Both calls must cope with a brief that has no own score to work on.
    brief->setDuelMatchCountTime(3);
    brief->updateMammonDeposit(100);
    game.tap("btn_result_close");
    EXPECT_EQ(removals.times, 1);

    auto gap = samples::fourPlayerWin();
    // Takes out the second entry, so that the list has a hole in the middle rather than a missing
    // end.
    gap.items.erase(gap.items.begin() + 1);
    show(ResultLayer::create(true, samples::finish(gap), RoreDi, 0));
    game.tap("btn_result_calculater");
    EXPECT_EQ(game.shown<ResultMinusPanel>().size(), 1u);
}

TEST_F(ResultScreens, BriefOfASeriesCountsDownAndHandsOverTheRest) {
    Heard timeLeft{NTF_TIME_RESULT};
    auto hand = samples::fourPlayerWin();
    // Marks the hand as one within a series, which replaces the usual play-again button by 立即开始.
    hand.temporary = true;
    showBrief(hand);
    EXPECT_FALSE(game.sees("再来一局"));

    game.wait(3.2);
    game.back();
    game.tap("立即开始");
    // After 3.2 seconds seven are left, as whole seconds counted down from ten would give. Leaving
    // by `back` and starting at once both hand over that rest, and the flag tells the two apart.
    EXPECT_EQ(timeLeft.all, (std::vector<ResultCountdown>{{7, false}, {7, true}}));
    EXPECT_EQ(menus.all, std::vector{MENU::NextHand});

    // Cleared so that only a removal by the clock is counted from here on. It must not come by
    // about 10.2 seconds after the brief was shown, but must have come by about 15.2.
    removals.times = 0;
    game.wait(7);
    EXPECT_EQ(removals.times, 0);
    game.wait(5);
    EXPECT_EQ(removals.times, 1);
}

TEST_F(ResultScreens, LostDuelIsLockedUntilItsTimeRunsOut) {
    Heard locks{NTF_DUELMATCH_LOCK_MENU};
    Counted givenUp{EVT_DUELMATCH_COUNT_END.name};
    auto hand = samples::fourPlayerLoss();
    hand.duel_relive = true;
    const auto brief = showBrief(hand, RoreDi, true);
    brief->setDuelMatchCountTime(2);
    brief->updateMammonDeposit(100);
    expectAll({"认 怂", "使用复活卡"});
    // While the duel is locked, `back` must not get the player out of the choice.
    game.back();
    EXPECT_EQ(removals.times, 0);

    // Two seconds were set, but the end is not reported at 2.5; it has to come by 5.5, and once
    // only.
    game.wait(2.5);
    EXPECT_EQ(givenUp.times, 0);
    game.wait(3);
    EXPECT_EQ(givenUp.times, 1);
    EXPECT_EQ(locks.all, std::vector{DUEL_MENU::Unlocked});

    // Unlocking swaps the duel's buttons for the ordinary ones.
    brief->updateDuelMatchLockMenu(false);
    EXPECT_FALSE(game.sees("认 怂"));
    expectAll({"再来一局", "btn_result_close"});
}

TEST_F(ResultScreens, DepositDrainsTheWinningsInFiveSteps) {
    SceneStage::getInstance()->setSceneFactory([](SCENE) { return make<SceneCommon>(std::vector<std::string>{}); });
    changeScene(SCENE::Game);
    // The deposit button is taken to need both the function switched on and enough online games on
    // record, so the test provides the two.
    model<MammonModel>().setMammonFunctionOpen(true);
    for (int i = 0; i < profile::kGamesToUnlock; ++i) model<LocalStorageModel>().addRecordOnlineGameCount();
    Heard deposits{EVT_MAMMON_DEPOSIT};

    const auto brief = showBrief(samples::fourPlayerWin());
    game.tap("拜财神");
    ASSERT_EQ(deposits.all.size(), 1u);
    // The whole winnings are offered for deposit.
    EXPECT_EQ(deposits.all[0].savemoney, 2600);

    // 1002 does not divide evenly by five: four steps take 200 each and the last takes 202, ending
    // at 2600 - 1002 = 1598.
    brief->updateMammonDeposit(1002);
    // Puts the checks half a step away from the changes, which come every 0.3 seconds.
    game.wait(0.15);
    for (const char* left : {"+2600", "+2400", "+2200", "+2000", "+1800", "+1598"}) {
        expectAll({left});
        game.wait(0.3);
    }
    // A second tap must not send another deposit for the same winnings.
    game.tap("拜财神");
    EXPECT_EQ(deposits.all.size(), 1u);
}

TEST_F(ResultScreens, TableShowsTheBriefAndTakesItsDetailAwayWithIt) {
    samples::sitDown(TwoPlayer);
    appView->registerMediator(make<GameMediator>());
    // Called for what it leaves in the model, where the mediator finds the result; the return
    // value is not needed.
    samples::finish(samples::twoPlayerWin());
    dispatchEvent(NTF_GAME_RESULT, RESULT_TYPE::Win);
    // The brief is held back after the event and must appear between 1.9 and 2.1 seconds.
    game.wait(1.9);
    EXPECT_FALSE(game.sees("总分数：4分"));
    game.wait(0.2);
    EXPECT_TRUE(game.sees("总分数：4分"));

    game.tap("btn_result_detail");
    game.tap("再来一局");
    // `ResultScreen` covers the brief and the detail alike, so neither may be left behind.
    EXPECT_TRUE(game.shown<ResultScreen>().empty());
}

TEST_F(ResultScreens, ChangShaTableShowsTheResultAgainAfterALookAtTheTiles) {
    samples::sitDown(ChangSha);
    appView->registerMediator(make<CSGameMediator>());
    model<CSGameModel>().setResultData(samples::changShaWin());
    dispatchEvent(NTF_GAME_RESULT, RESULT_TYPE::Win);
    game.tap("btn_cs_result_table");
    EXPECT_TRUE(game.shown<CSResultLayer>().empty());

    // `None` brings no new result: the layer is built again from the data still held by the model.
    dispatchEvent(NTF_GAME_RESULT, RESULT_TYPE::None);
    game.wait(0.1);
    EXPECT_EQ(game.shown<CSResultLayer>().size(), 1u);
}

TEST(BriefReasons, AreJoinedIntoOneSentence) {
    using enum ResultVO::Reason;
    EXPECT_EQ(ResultBriefLayer::getResonText({Bust}), "有玩家破产，对局结束");
    // Two reasons share one 有玩家 and are joined by 、 instead of giving two sentences.
    EXPECT_EQ(ResultBriefLayer::getResonText({Escaped, Bust}), "有玩家逃跑、破产，对局结束");
    // The unknown reason 9 is skipped, and 再来几局吧 comes after the ending rather than before it.
    EXPECT_EQ(ResultBriefLayer::getResonText({ResultVO::Reason{9}, SeriesOver}), "对局结束，再来几局吧");
}

TEST_F(ResultScreens, SeriesResultFindsLargeUserIdsAndBringsTheMenuBack) {
    Counted menuShown{NTF_SHOW_FUNCSET_MENU.name};
    const auto screen = show(make<ContinueResultLayer>(samples::series(), samples::players(), RoreDi, false));
    // 3000000001 is above 2147483647, the most a signed 32-bit number holds, so a narrowed id
    // would not find its player. A zero score is written with a plus.
    expectAll({"共 8 局", "2024-01-01 08:00:00", "3000000001", "湘江夜雨", "+48", "+0", "-31"});
    EXPECT_FALSE(game.sees("分享战绩"));
    game.back();
    EXPECT_EQ(menuShown.times, 1);
    EXPECT_FALSE(screen->isRunning());
}

}  // namespace
