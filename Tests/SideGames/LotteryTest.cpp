/*
 * Drives the prize board from its opening events through to the player's balance, with the answers
 * to its spins mostly scripted so that prize and cost are known beforehand. A spin passes through
 * two states that the cases check apart: the answer is in and the cost is charged while the ring
 * still turns, and the prize is credited when it stops. Answers are scripted, and listeners for
 * notifications created, before the step that needs them. Other cases cover minimising the board,
 * changing scenes, shortages, being offline and the marquee.
 */
#include "Account/Model/RemoteModel.h"
#include "App/Config/Props.h"
#include "Engine/Graphics/ImageCache.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "SideGames/Bet/BetAffordability.h"
#include "SideGames/Bet/BetLayer.h"
#include "SideGames/Model/BetModel.h"
#include "SideGames/PrizeText.h"
#include "Tests/SideGames/SideGameFixture.h"

namespace {

constexpr auto kStart = "bet/txt_start_normal.png";
constexpr auto kAutoOff = "bet/btn_auto_normal.png";
// The sequence number of a prize of 5000 beans, so a win with the default cost of 1000 leaves the
// player 4000 up.
constexpr int kFiveThousandBeans = 11;

class Lottery : public SideGameTest {
protected:
    static BetModel& bet() { return model<BetModel>(); }

    // The sequence picks the prize and the cost is what the client deducts, so a case sets both
    // sides of the balance here.
    static Reply win(int seq, int cost = 1000) {
        return Reply::json({{"code", 0}, {"awards", seq}, {"cost", Json{{"id", 800}, {"num", cost}}}});
    }

    void openBoard(BET_GRADE grade = BET_GRADE::None) {
        dispatchEvent(EVT_BET_CONFIG, grade);
        expectShown<BetLayer>();
        game.wait(1);
    }

    // Returns once the answer's sequence number is in the model. The ring is still turning then,
    // so a case that checks the prize has to wait on.
    void spin() {
        game.tap(kStart);
        game.waitUntil([] { return bet().getBetedItemSeq() != kNoBetSeq; }, "the answer");
    }
};

// Below ten thousand the digits stay as they are; above it one decimal is kept, as 12345 gives
// 1.2, and a whole result such as 2 shows no decimal.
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
    // Choosing this tab is what makes the request below carry grade 2.
    game.tap("bet/text_2_up.png");
    game.wait(1);
    spin();
    EXPECT_EQ(web().requests("/bet/bet").at(0).number("grade"), 2);

    // Neither a check of the red dot nor the back key may break off a spin under way: five seconds
    // later it still runs, with the cost taken and the prize not yet added.
    dispatchEvent(EVT_BET_RED_CHECK);
    game.back();
    game.wait(5);
    EXPECT_TRUE(bet().isBetting());
    EXPECT_EQ(beans(), before - 1000);

    game.expect("游戏豆×5000");
    game.expectGone("啪得了");
    // 1000 was charged and 5000 won, once: a second credit would give 9000 instead of 4000.
    EXPECT_EQ(beans(), before + 4000);
    // The bubble names prizes won behind a hidden board, and this one stayed in view.
    EXPECT_TRUE(bubbles.empty());
    game.back();
    EXPECT_EQ(countShown<BetLayer>(), 0u);
}

TEST_F(Lottery, TheFreeSpinStartsItsWaitAndEntersTheHistory) {
    openBoard(BET_GRADE::Free);
    EXPECT_FALSE(game.sees(kAutoOff));
    spin();
    // Part of a clock's text, which fits any reading from 59:50 to 59:59, so the case doesn't
    // depend on the exact second.
    game.expect("59:5");
    game.tap("啪得了");
    game.tap(kStart);
    game.expect("您太着急了");
    // The second tap was turned down by the client itself, as no further request went out.
    EXPECT_EQ(web().count("/bet/bet"), 1u);

    game.tap("获奖记录");
    game.expect("消耗");
    // The exchange button in the history leads away from the board, which closes.
    game.tap("立即兑换");
    EXPECT_EQ(countShown<BetLayer>(), 0u);
}

TEST_F(Lottery, AutomaticSpinningEndsWhenTheBeansRunShort) {
    const Heard shortages(NTF_CURRENCY_LACK_SHOW);
    // The same answer serves every spin, since automatic spinning asks again by itself.
    web().always("/bet/bet", win(kFiveThousandBeans, 20000));
    openBoard();
    model<UserModel>().updateMyMoney(40000);
    game.tap(kAutoOff);
    game.tap(kStart);
    game.waitUntil([&] { return !shortages.empty(); }, "the shortage");
    EXPECT_EQ(web().count("/bet/bet"), 2u);
    // 40000 - 20000 + 5000 = 25000 after the first spin and 25000 - 20000 + 5000 = 10000 after the
    // second, which no longer covers a third.
    EXPECT_EQ(beans(), 10000u);
    EXPECT_FALSE(bet().isAutoBet());
    EXPECT_TRUE(game.sees(kStart));
}

TEST_F(Lottery, TheBoardRecoversFromARefusalAndFromAPrizeThatItLacks) {
    // The answers are used in order: the first tap meets the refusal, the spin after it the prize.
    web().script("/bet/bet", {Reply::refusal(1473, "配置已更新"), win(1)});
    openBoard();
    game.tap(kStart);
    game.tap("不啪了");
    EXPECT_FALSE(game.sees("配置已更新"));

    // Taken after the refusal, so that the sum below covers the second spin alone.
    const Money before = beans();
    spin();
    // Long enough for the ring to stop even though the prize isn't on it; the 100 beans are
    // credited all the same and the start button returns.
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
    // With the board out of sight the prize is told by a single bubble instead.
    EXPECT_EQ(bubbles, std::vector<std::string>{"游戏豆×5000"});

    dispatchEvent(NTF_HIDDEN_BET_OPEN);
    game.expect(kStart);
    // At a table the back key hides the board rather than ending it, and the closing notification
    // then clears that state.
    game.back();
    ASSERT_TRUE(bet().isHidden());
    dispatchEvent(NTF_BETLAYER_COLSE);
    EXPECT_FALSE(bet().isHidden());
}

// The board is built with its pictures still on their way, and stays hidden until they are in rather than decode them
// in the frame that opens it.
TEST_F(Lottery, TheBoardShowsWholeOnceItsPicturesAreDecodedOffTheGamesThread) {
    const auto& cache = *engine::ImageCache::getInstance();
    // The cache and its counter outlive a single case, so the count is compared with its value
    // before the opening.
    const int decodedOnUse = cache.counts().decodedOnUse;
    dispatchEvent(EVT_BET_CONFIG, BET_GRADE::None);
    const auto isBuilt = [] {
        // Looks for the board by type among the layer's children, because it has to be found while
        // it is still invisible.
        return std::ranges::any_of(appView->getLayer(LAYER::Dialogs)->getChildren(),
                                   [](const RefPtr<Node>& node) { return dynamic_cast<BetLayer*>(node.get()); });
    };
    game.waitUntil(isBuilt, "the board");
    // Without pictures still to decode, the hidden board checked next would prove nothing.
    ASSERT_TRUE(cache.hasUndecoded());
    EXPECT_FALSE(game.sees(kStart));
    game.expect(kStart);
    EXPECT_EQ(cache.counts().decodedOnUse, decodedOnUse) << cache.counts().lastDecodedOnUse;
}

// Its pictures are no longer kept by then, so that the minimised board waits for them too before it would show.
TEST_F(Lottery, AutomaticSpinningIsTakenUpUnseenAtTheNextTable) {
    openBoard();
    game.tap(kAutoOff);
    enterTable();
    engine::ImageCache::getInstance()->removeUnused();
    dispatchEvent(NTF_CHECK_AUTO_BET);
    ASSERT_TRUE(engine::ImageCache::getInstance()->hasUndecoded());
    game.waitUntil([this] { return web().count("/bet/bet") == 2; }, "two spins");
    EXPECT_EQ(countShown<BetLayer>(), 0u);
}

TEST_F(Lottery, ARequestAnsweredAfterLeavingTheTableDoesNotBlockTheNextTable) {
    enterTable();
    dispatchEvent(EVT_BET_CONFIG, BET_GRADE::None);
    // Leaves before the configuration has been answered, so the board comes up in the hall. The
    // waiting notice must not linger at the next table.
    changeScene(SCENE::Hall);
    expectShown<BetLayer>();
    enterTable();
    openBoard();
    EXPECT_FALSE(game.sees("数据请求中"));
}

// Which offer a shortage opens depends on the currency and, for coins and props, on whether the board is at a table.
TEST_F(Lottery, EachShortageOpensItsOwnOffer) {
    // A case names the currency, the place and the offer expected; quickBuy tells which of the two
    // notifications should carry it. Fields left out of the offer are compared at their defaults.
    struct Case {
        int costId;
        bool atTable;
        bool quickBuy;
        QYCURRENCYLACKDATA offer;
    };
    const Case cases[]{
        {PropId::Beans,
         true,
         false,
         {.kind = CurrencyKind::Beans, .text = "游戏豆不够啦，去商店买点再来啪大奖吧！", .openShop = true}},
        {PropId::Coins,
         false,
         false,
         {.kind = CurrencyKind::Coins,
          .text = "蓝橙币不够啦，去商店买点再来啪大奖吧！",
          .openShop = true,
          .twoButtons = true}},
        {PropId::Coins,
         true,
         true,
         {.kind = CurrencyKind::Coins,
          .text = "土豪你蓝橙币不够啦，补充之后再来啪大奖吧！",
          .goods = GoodsName::Coins10,
          .canChange = true}},
        {PropId::BeanTicket,
         false,
         false,
         {.kind = CurrencyKind::Prop,
          .text = "土豪你豆票不够啦，补充之后再来啪大奖吧！",
          .propId = PropId::BeanTicket,
          .openShop = true,
          .twoButtons = true}},
        {PropId::Horn,
         true,
         false,
         {.kind = CurrencyKind::Prop,
          .text = "土豪你喇叭不够啦，补充之后再来啪大奖吧！",
          .propId = PropId::Horn,
          .twoButtons = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer.text);
        const Heard<QYCURRENCYLACKDATA> shown(NTF_CURRENCY_LACK_SHOW);
        const Heard<QYCURRENCYLACKDATA> bought(NTF_CURRENCY_LACK_BUY);
        // Two billion is more than the player holds of any currency here, and still fits a 32-bit
        // int.
        EXPECT_FALSE(
            checkBetCost({.type = BET_GRADE::Tycoon, .costId = c.costId, .costNum = 2'000'000'000}, c.atTable));
        // Exactly one offer, counted over both notifications, so a case that sends both fails too.
        ASSERT_EQ(shown.size() + bought.size(), 1u);
        const QYCURRENCYLACKDATA& offer = c.quickBuy ? bought.at(0) : shown.at(0);
        EXPECT_EQ(std::tuple(offer.kind, offer.text, offer.propId, offer.openShop, offer.goods, offer.canChange,
                             offer.twoButtons, offer.isBuy),
                  std::tuple(c.offer.kind, c.offer.text, c.offer.propId, c.offer.openShop, c.offer.goods,
                             c.offer.canChange, c.offer.twoButtons, false));
    }
    const Heard<QYCURRENCYLACKDATA> shown(NTF_CURRENCY_LACK_SHOW);
    // The free grade passes whatever its cost fields hold, and a cost that the player can meet
    // raises no offer.
    EXPECT_TRUE(checkBetCost({.type = BET_GRADE::Free, .costId = -1, .costNum = 5}, true));
    EXPECT_TRUE(checkBetCost({.type = BET_GRADE::Beans, .costId = PropId::Beans, .costNum = 1}, false));
    EXPECT_TRUE(shown.empty());
}

TEST_F(Lottery, OfflineASpinOrTheHistoryClosesTheBoardAndAConfigurationOnlyAsksToLogIn) {
    openBoard();
    // Opening the board has already sent requests, which would spoil the zero count at the end.
    web().forgetRequests();
    model<RemoteModel>().setIsOnline(false);
    const Heard<LoginFeedback> feedback(NTF_FEEDBACK_DIALOG);
    dispatchEvent(EVT_BET_RED_CHECK);
    dispatchEvent(EVT_BET_CONFIG, BET_GRADE::None);
    // The check of the red dot stays silent offline; the single prompt comes from the
    // configuration.
    EXPECT_EQ(feedback, std::vector{LoginFeedback::NotLoggedIn});
    EXPECT_EQ(countShown<BetLayer>(), 1u);

    dispatchEvent(EVT_BET_BET, BET_GRADE::Tycoon);
    EXPECT_EQ(countShown<BetLayer>(), 0u);
    dispatchEvent(NTF_BETLAYER_SHOW, BET_GRADE::None);
    expectShown<BetLayer>();
    dispatchEvent(EVT_BET_RECORD);
    EXPECT_EQ(countShown<BetLayer>(), 0u);
    // One prompt each for the configuration, the spin and the history.
    EXPECT_EQ(feedback.size(), 3u);
    EXPECT_EQ(web().count("/bet/bet") + web().count("/bet/cfg") + web().count("/bet/record"), 0u);
}

// The hall's own loudspeaker bar lies under the board, so only the board's texts are looked at.
TEST_F(Lottery, PrizeAnnouncementsRollThroughTheMarqueeOneAfterAnother) {
    openBoard();
    const auto marquee = [this] { return captionsOf(*game.shown<BetLayer>().at(0)); };
    dispatchEvent(NTF_NEW_HORN, {.type = HORN_TYPE::BetPrize, .content = "啪得5豆"});
    // A player's message between two prizes must be passed over, not merely delayed: it is still
    // absent when the second prize rolls.
    dispatchEvent(NTF_NEW_HORN, {.type = HORN_TYPE::Player, .content = "大家好"});
    dispatchEvent(NTF_NEW_HORN, {.type = HORN_TYPE::BetPrize, .content = "啪得9豆"});
    EXPECT_THAT(marquee(), testing::HasSubstr("啪得5豆"));
    EXPECT_THAT(marquee(), testing::Not(testing::HasSubstr("啪得9豆")));
    game.waitUntil([&] { return marquee().find("啪得9豆") != std::string::npos; }, "the second announcement");
    EXPECT_THAT(marquee(), testing::Not(testing::HasSubstr("啪得5豆")));
    EXPECT_THAT(marquee(), testing::Not(testing::HasSubstr("大家好")));
}

}  // namespace
