/*
 * Buys and uses props through the game's own dialogs against a sandbox server, then checks the
 * screen, the client's models and the requests sent. The shop tests set the newcomer up before
 * entering the hall, and script refused or cut answers ahead of the step that meets them. The last
 * test needs no game: it drives the prop model by the clock alone.
 */
#include "Engine/Core/Clock.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/ShopModel.h"
#include "Shop/Props/PropBuyDialog.h"
#include "Shop/Store/ShopDialog.h"
#include "Tests/Shop/ShopFixture.h"

namespace {

class PropsTest : public ShopFixture {
protected:
    // Leaves the purchase dialog open at a count of three: it starts at one, where the minus
    // button is refused, and two taps on plus follow. The caller then buys by tapping the total,
    // so a cost of 500 needs a tap on "1500".
    void chooseThreeScoreErasersAt(int cost) {
        model<ShopModel>().setShopInfo({{.type = SHOP_TYPE::Props,
                                         .id = "prop_1007",
                                         .name = "清零擦",
                                         .cost = cost,
                                         .buypropid = PropId::ScoreEraser}});
        dispatchEvent(NTF_SHOP_SHOW, SHOP_TYPE::Beans);
        game.tap("道 具");
        game.tap("清零擦");
        game.tap("button/btn_sub.png");
        game.expect("至少购买1个");
        game.tap("button/btn_add.png");
        game.tap("button/btn_add.png");
    }
};

TEST_F(PropsTest, ABoughtClearingCardIsOfferedAndUsed) {
    game.sandbox().world()->newcomer.coin = 1500;
    game.sandbox().world()->newcomer.score = -35;
    // Four held and three bought make seven, so the pop-up's "x3" cannot be mistaken for the
    // holding. Using one then leaves six.
    game.sandbox().world()->newcomer.props[PropId::ScoreEraser] = 4;
    enterHall();
    chooseThreeScoreErasersAt(500);
    game.tap("1500");
    EXPECT_EQ(sent("/shop/buy").number("num"), 3);
    EXPECT_EQ(coins(), 0u);
    EXPECT_TRUE(game.sees("x3")) << "the count bought, not the seven now held";
    EXPECT_TRUE(game.shown<PropBuyDialog>().empty());

    closeRewardPopUp();
    game.tap("立即使用");
    game.expect("您的积分： -35");
    game.tap("确认");
    game.expect("积分已重置，快快开始游戏吧。");
    EXPECT_EQ(model<UserModel>().getMyGameInfo().score, 0);
    EXPECT_EQ(held(PropId::ScoreEraser), 6);
}

TEST_F(PropsTest, TooFewCoinsLeadToTheCoinShelfEvenWhenTheTotalPasses32Bits) {
    game.sandbox().world()->newcomer.coin = 599;
    enterHall();
    // Three at 200 cost 600, one coin more than the 599 held. Three at 1431655766 cost 4294967298,
    // which is 2^32 + 2: cut to 32 bits it would be 2, and 599 coins would seem enough.
    for (const auto& [cost, total] : {std::pair{200, "600"}, {1431655766, "4294967298"}}) {
        chooseThreeScoreErasersAt(cost);
        game.tap(total);
        game.expect("蓝橙币不足");
        game.tap("买买买");
        game.expect("5000蓝橙币");
        EXPECT_EQ(game.shown<ShopDialog>().size(), 1u);
    }
    EXPECT_EQ(web().count("/shop/buy"), 0u);
}

TEST_F(PropsTest, ARefusedPurchaseOrClearingChangesNothing) {
    game.sandbox().world()->newcomer.escapes = 2;
    game.sandbox().world()->newcomer.props[PropId::EscapeEraser] = 1;
    enterHall();
    web().script("/shop/buy", {Reply::refusal(3, "已下架")});
    chooseThreeScoreErasersAt(100);
    game.tap("300");
    game.expect("已下架");
    EXPECT_TRUE(game.shown<PropBuyDialog>().empty());
    EXPECT_EQ(coins(), 600u);

    web().script("/lobby/reset/escape", {Reply::refusal(3, "稍后再试")});
    // The script holds a single refusal, so the second pass gets the sandbox's usual answer. The
    // refusal must leave one card and 2 * 1 escapes, the success no card and 2 * 0.
    for (const auto& [answer, cardsLeft] : {std::pair{"稍后再试", 1}, {"逃跑已清零", 0}}) {
        dispatchEvent(NTF_PROP_USE_TIP_SHOW, PropId::EscapeEraser);
        game.tap("立即使用");
        game.tap("确认");
        game.expect(answer);
        EXPECT_EQ(held(PropId::EscapeEraser), cardsLeft);
        EXPECT_EQ(model<UserModel>().getMyGameInfo().escapes, 2 * cardsLeft);
    }
}

// A purchase whose answer is lost may still have been made, and the shop then shows what the server holds, so that the
// player is not led to buy twice.
TEST_F(PropsTest, APurchaseWhoseAnswerIsLostShowsWhatTheServerHolds) {
    game.sandbox().world()->newcomer.coin = 1500;
    enterHall();
    web().script("/shop/buy", {Reply::usual().cut()});
    chooseThreeScoreErasersAt(100);
    game.tap("300");
    game.expect("哎呀，网络实在太差啦，多试几次吧！");
    const auto me = [this] { return game.sandbox().world()->me(); };
    // Shows that the server made the purchase although its answer was cut. Without this, the wait
    // for the coins could pass on an untouched balance of 1500.
    ASSERT_LT(me().coin, 1500);
    game.waitUntil([&] { return static_cast<std::int64_t>(coins()) == me().coin; }, "the coins left", 5);
    game.waitUntil([&] { return held(PropId::ScoreEraser) == me().props.at(PropId::ScoreEraser); }, "the cards", 5);
    EXPECT_TRUE(game.sees(std::to_string(me().coin)));
    EXPECT_FALSE(game.sees("1500"));
    EXPECT_FALSE(isWaiting());
}

TEST_F(PropsTest, APropThatIsNotSoldOpensNoDialog) {
    enterHall();
    for (const int propId : {int{PropId::ReliveCard}, 0}) dispatchEvent(NTF_BUY_PROP, propId);
    EXPECT_TRUE(game.shown<PropBuyDialog>().empty());
}

TEST_F(PropsTest, ASilentRequestDoesNotSilenceAVisibleOne) {
    enterHall();
    web().always("/package/info", Reply::refusal(5, "背包维护中"));
    dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
    game.wait(1);
    EXPECT_FALSE(game.sees("背包维护中"));
    dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Visible);
    // Sent straight after the visible request, with no wait between, so that a mode shared by both
    // would be overwritten before the refusal is shown.
    dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
    game.expect("背包维护中");
    EXPECT_FALSE(isWaiting());

    model<ShopModel>().reset();
    dispatchEvent(NTF_SHOP_SHOW, SHOP_TYPE::Props);
    dispatchEvent(EVT_GET_SHOPCONFIG, {.silent = true});
    game.expect("发送全服消息");
}

TEST(PropModelTest, TimedPropsNeverGainTime) {
    auto& bag = model<PropModel>();
    bag.setPropInfos({{.id = 1, .type = PropType::Timed, .timeLeft = 100}});
    engine::Clock::advance(30);
    // Prop 2 is entered 30 seconds after prop 1, and each counts down from its own entry. After
    // 110 seconds in all, prop 1 has outlived its 100 and stays at 0, while prop 2 has used 80 of
    // its 500.
    bag.syncPropTimeLeft(2, 500);
    EXPECT_EQ(bag.getPropTimeLeft(1), 70);
    engine::Clock::stepFrom(engine::Clock::wallTime() - 3600);
    EXPECT_EQ(bag.getPropTimeLeft(1), 70);
    engine::Clock::advance(80);
    EXPECT_EQ(bag.getPropTimeLeft(1), 0);
    EXPECT_EQ(bag.getPropTimeLeft(2), 420);
}

}  // namespace
