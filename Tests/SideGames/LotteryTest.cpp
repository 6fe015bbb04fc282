#include "Shared/Events/BetEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "SideGames/Bet/BetLayer.h"
#include "SideGames/Model/BetModel.h"
#include "SideGames/PrizeText.h"
#include "Tests/SideGames/SideGameFixture.h"

namespace {

constexpr auto kStart = "bet/txt_start_normal.png";
constexpr auto kAutoOff = "bet/btn_auto_normal.png";
constexpr int kFiveThousandBeans = 11;

class Lottery : public SideGameTest {
protected:
    static BetModel& bet() { return model<BetModel>(); }

    static Reply win(int seq, int cost = 1000) {
        return Reply::json({{"code", 0}, {"awards", seq}, {"cost", Json{{"id", 800}, {"num", cost}}}});
    }

    void openBoard(BET_GRADE grade = BET_GRADE::None) {
        dispatchEvent(EVT_BET_CONFIG, grade);
        expectShown<BetLayer>();
        game.wait(1);
    }

    void spin() {
        game.tap(kStart);
        game.waitUntil([] { return bet().getBetedItemSeq() != kNoBetSeq; }, "the answer");
    }
};

TEST(PrizeText, CountsTurnIntoTenThousands) {
    EXPECT_EQ(util::formatNumber(9999), "9999");
    EXPECT_EQ(util::formatNumber(12345), "1.2万");
    EXPECT_EQ(util::formatNumber(20000), "2万");
}

TEST_F(Lottery, ASpinIsChargedAtOnceAndCreditedOnceWhenTheRingStops) {
    const Money before = beans();
    const Heard bubbles(NTF_HIDDEN_BET);
    web().script("/bet/bet", {win(kFiveThousandBeans)});
    openBoard();
    game.tap("bet/text_2_up.png");
    game.wait(1);
    spin();
    EXPECT_EQ(web().requests("/bet/bet").at(0).number("grade"), 2);

    dispatchEvent(EVT_BET_RED_CHECK);
    game.back();
    game.wait(5);
    EXPECT_TRUE(bet().isBetting());
    EXPECT_EQ(beans(), before - 1000);

    game.expect("游戏豆×5000");
    game.expectGone("啪得了");
    EXPECT_EQ(beans(), before + 4000);
    EXPECT_TRUE(bubbles.empty());
    game.back();
    EXPECT_EQ(countShown<BetLayer>(), 0u);
}

TEST_F(Lottery, TheFreeSpinStartsItsWaitAndEntersTheHistory) {
    openBoard(BET_GRADE::Free);
    EXPECT_FALSE(game.sees(kAutoOff));
    spin();
    game.expect("59:5");
    game.tap("啪得了");
    game.tap(kStart);
    game.expect("您太着急了");
    EXPECT_EQ(web().count("/bet/bet"), 1u);

    game.tap("获奖记录");
    game.expect("消耗");
    game.tap("立即兑换");
    EXPECT_EQ(countShown<BetLayer>(), 0u);
}

TEST_F(Lottery, AutomaticSpinningEndsWhenTheBeansRunShort) {
    const Heard shortages(NTF_CURRENCY_LACK_SHOW);
    web().always("/bet/bet", win(kFiveThousandBeans, 20000));
    openBoard();
    model<UserModel>().updateMyMoney(40000);
    game.tap(kAutoOff);
    game.tap(kStart);
    game.waitUntil([&] { return !shortages.empty(); }, "the shortage");
    EXPECT_EQ(web().count("/bet/bet"), 2u);
    EXPECT_EQ(beans(), 10000u);
    EXPECT_FALSE(bet().isAutoBet());
    EXPECT_TRUE(game.sees(kStart));
}

TEST_F(Lottery, TheBoardRecoversFromARefusalAndFromAPrizeThatItLacks) {
    web().script("/bet/bet", {Reply::refusal(1473, "配置已更新"), win(1)});
    openBoard();
    game.tap(kStart);
    game.tap("不啪了");
    EXPECT_FALSE(game.sees("配置已更新"));

    const Money before = beans();
    spin();
    game.wait(6.1f);
    EXPECT_EQ(beans(), before - 1000 + 100);
    EXPECT_TRUE(game.sees(kStart));
}

TEST_F(Lottery, AMinimisedBoardSpinsOnAndComesBack) {
    const Heard bubbles(NTF_HIDDEN_BET);
    web().script("/bet/bet", {win(kFiveThousandBeans)});
    enterTable();
    openBoard();
    spin();
    game.tap("bet/btn_minimize.png");
    game.wait(7);
    EXPECT_EQ(countShown<BetLayer>(), 0u);
    EXPECT_EQ(bubbles, std::vector<std::string>{"游戏豆×5000"});

    dispatchEvent(NTF_HIDDEN_BET_OPEN);
    game.expect(kStart);
    game.back();
    ASSERT_TRUE(bet().isHidden());
    dispatchEvent(NTF_BETLAYER_COLSE);
    EXPECT_FALSE(bet().isHidden());
}

TEST_F(Lottery, AutomaticSpinningIsTakenUpUnseenAtTheNextTable) {
    openBoard();
    game.tap(kAutoOff);
    enterTable();
    dispatchEvent(NTF_CHECK_AUTO_BET);
    game.waitUntil([this] { return web().count("/bet/bet") == 2; }, "two spins");
    EXPECT_EQ(countShown<BetLayer>(), 0u);
}

TEST_F(Lottery, ARequestAnsweredAfterLeavingTheTableDoesNotBlockTheNextTable) {
    enterTable();
    dispatchEvent(EVT_BET_CONFIG, BET_GRADE::None);
    changeScene(SCENE::Hall);
    expectShown<BetLayer>();
    enterTable();
    openBoard();
    EXPECT_FALSE(game.sees("数据请求中"));
}

}  // namespace
