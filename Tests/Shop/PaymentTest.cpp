/*
 * Follows a purchase from the shop or an event through order, host payment, delivery poll and
 * first-purchase gift. The sandbox web server answers the requests, and the desktop host records
 * the payment calls in place of a real channel. Counts of requests matter as much as balances,
 * because delivery and gift are asked for repeatedly while each may be credited once. Tests that
 * count polls first let the login's own poll run out.
 */
#include "App/Model/OnlineParams.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shared/Events/SecurityEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/ShopModel.h"
#include "Shop/Payment/Payment.h"
#include "Shop/Payment/PaymentDialog.h"
#include "Shop/Payment/PaymentPlatformAndroid.h"
#include "Tests/Shop/ShopFixture.h"

namespace {

constexpr auto kDeliver = "/pay/purchase_deliver";
constexpr auto kDelivered = "您的充值已经到账，感谢购买。";

class PaymentTest : public ShopFixture {
protected:
    // Compares the beginning of each recorded call, so a short text such as "payWith" stands for
    // every call that starts so, whatever its arguments.
    bool hostWasAsked(const std::string& start) const {
        return std::ranges::any_of(game.host().calls(), [&](const auto& call) { return call.starts_with(start); });
    }
    // A login starts a poll of its own.
    void enterQuietHall() {
        // The 80 seconds let the login's poll run out; forgetting the requests then makes later
        // counts start from zero.
        game.enterHall();
        game.wait(80);
        web().forgetRequests();
    }
};

TEST_F(PaymentTest, APackIsOrderedPaidDeliveredAndRewardedOnce) {
    enterQuietHall();
    int refetches = 0;
    EventWrapper listener;
    listener.addEventListener(EVT_GET_GAMEINFO, [&] { ++refetches; });
    succeedWith("/pay/wechat/getorder", {{"partnerid", "partner"},
                                         {"noncestr", "secret1"},
                                         {"package", "pack"},
                                         {"prepayid", "secret2"},
                                         {"timestamp", 77},
                                         {"sign", "secret3"}});
    // The scripted answer above carries just the fields for the channel, so the open order that
    // the delivery will find is put into the world by hand.
    game.sandbox().world()->me().notes["openOrders"].push({{"orderid", "1"}, {"product", "orvantelumhd_dou50"}});

    game.tap("button/btn_shop.png");
    game.tap("￥50.00");
    game.tap("微信");
    game.tap("确认支付");
    game.expect(kDelivered);
    EXPECT_EQ(sent("/pay/wechat/getorder").text("productid"), "orvantelumhd_dou50");
    EXPECT_EQ(model<LocalStorageModel>().getPayType(), 13);
    // The host gets the order's fields in this sequence: partner, nonce, package, prepay id,
    // timestamp, sign.
    EXPECT_TRUE(hostWasAsked("payWithWeChat partner secret1 pack secret2 77 secret3"));
    EXPECT_TRUE(hostWasAsked("reportPayment 50.00 31 50万豆 1 50.00"));
    // Shows that the payment step was logged at all; otherwise the next check would pass on an
    // empty log. The three confidential values share the word "secret", so one search covers them.
    EXPECT_NE(logged.find("doWeChatSdkPay"), logged.npos);
    EXPECT_EQ(logged.find("secret"), logged.npos);
    // Read once the pack has been delivered, so the difference below is the gift's 50000 beans
    // alone.
    const Money beforeGift = beans();

    game.expect("购买首充礼包成功");
    game.wait(90);
    EXPECT_EQ(web().count(kDeliver), 6u);
    EXPECT_EQ(refetches, 1);
    EXPECT_EQ(beans(), beforeGift + 50000);
    EXPECT_EQ(held(PropId::Ticket), 1600);
    EXPECT_FALSE(game.sees("icon/icon_first_purchase.png"));
}

// Every poll is told of the same order with status 5, and the beans must not move. The first check
// sends one request and the second, 20 seconds later, another at once, which makes 2; six more
// follow within the next two minutes, which makes 8.
TEST_F(PaymentTest, ARepeatedDeliveryAddsNothingAndASecondCheckProlongsThePoll) {
    enterQuietHall();
    const Money before = beans();
    web().always(kDeliver, Reply::body(R"({"code":0,"orders":[{"orderid":"1","status":5}]})"));
    dispatchEvent(EVT_CHECK_DELIVER);
    game.expect(kDelivered);
    game.wait(20);
    dispatchEvent(EVT_CHECK_DELIVER);
    game.wait(1);
    EXPECT_EQ(web().count(kDeliver), 2u);
    game.wait(120);
    EXPECT_EQ(web().count(kDeliver), 8u);
    EXPECT_EQ(beans(), before);
}

// All three checks do reach the server and all are answered with the same 50000 beans. The client
// itself must therefore recognise the repeated grant; crediting each would add 150000.
TEST_F(PaymentTest, AGrantedGiftIsCreditedOnceHoweverOftenTheServerRepeatsIt) {
    enterQuietHall();
    const Money before = beans();
    web().always("/firstcharge/check",
                 Reply::body(R"({"code":0,"status":3,"rewarddata":[{"propid":800,"propnum":50000}]})"));
    dispatchEvent(EVT_CHECK_FIRST_PURCHASE);
    dispatchEvent(EVT_CHECK_FIRST_PURCHASE);
    game.expect("购买首充礼包成功");
    dispatchEvent(EVT_CHECK_FIRST_PURCHASE);
    game.wait(5);
    EXPECT_EQ(web().count("/firstcharge/check"), 3u);
    EXPECT_EQ(beans(), before + 50000);
}

// The deployment names no pictures of the channels, so the web server's own are shown.
TEST_F(PaymentTest, EachChannelShowsItsPictureFromTheWebServer) {
    enterHall();
    Payment::getInstance()->pay(GoodsName::Beans5);
    game.waitUntil([&] { return web().count("/pay/icon/alipay.png") + web().count("/pay/icon/wechat.png") == 2; },
                   "the pictures of both channels", 5);
    game.waitUntil([&] { return !game.sees("icon/icon_pay_channel.png"); }, "the pictures in place of the stand-in", 5);
    EXPECT_EQ(logged.find("image url is empty"), std::string::npos);
}

TEST_F(PaymentTest, AFailedOrderReachesNoHostAndLeavesNoIndicator) {
    enterHall();
    // The stored type 12 is not kept: opening the dialog leaves 11 in its place, and the orders
    // below go to Alipay.
    model<LocalStorageModel>().setPayType(12);
    Payment::getInstance()->pay(GoodsName::Beans5);
    // A second purchase while the dialog is open leaves a single dialog, and the order sent later
    // is for the coins, so the later goods win.
    Payment::getInstance()->pay(GoodsName::Coins10);
    game.step();
    EXPECT_EQ(game.shown<PaymentDialog>().size(), 1u);
    EXPECT_EQ(model<LocalStorageModel>().getPayType(), 11);

    // Three kinds of failure must look alike to the player: a refusal by the server, an HTTP error
    // and a body that is not JSON.
    for (const Reply& failure : {Reply::refusal(7, "no"), Reply::status(500), Reply::body("<html>")}) {
        web().always("/pay/alipay/getorder", failure);
        game.tap("确认支付");
        game.expect("生成订单失败，请稍后再试。");
        EXPECT_FALSE(isWaiting());
        // Waits for the message to go, so that the next failure has to show one of its own.
        game.expectGone("生成订单失败");
    }
    EXPECT_EQ(sent("/pay/alipay/getorder").text("productid"), "orvantelumhd_coin10");
    EXPECT_FALSE(hostWasAsked("payWith"));

    PaymentPlatformAndroid::getInstance()->startPay(GoodsName{14}, PayType::Alipay);
    EXPECT_FALSE(isWaiting());
}

// Levels 4 and 3 give a tip that leads nowhere, while level 2 names the event with which the
// purchase can go on. At none of the three does the payment dialog open by itself.
TEST_F(PaymentTest, TheRealNameTipResumesThePurchaseOnlyAtSomeLevels) {
    enterHall();
    std::optional<QYEVENTINFO> tip;
    EventWrapper listener;
    listener.addEventListener(NTF_REAL_NAME_TIP, [&](const QYEVENTINFO& info) { tip = info; });

    for (const auto& [level, resumption] : {std::pair{"4", ""}, {"3", ""}, {"2", "EVT_PAY_IMMEDIATE"}}) {
        // Cleared for each level, or the tip of the previous one would satisfy the assertion.
        tip.reset();
        app->onlineParams->onCheckVarsFinish(true, {{"force_realname_level", level}});
        dispatchEvent(EVT_PAY, GoodsName::Beans100);
        ASSERT_TRUE(tip) << level;
        EXPECT_EQ(tip->name, resumption);
        EXPECT_FALSE(game.sees("确认支付"));
    }
    // The tip's data carries the goods, so sending it back with the named event opens the pack
    // first asked for.
    dispatchEvent(EVT_PAY_IMMEDIATE, tip->data);
    game.expect("105万豆");
}

// The expected texts follow from the answer and the 5.00元 pack: 5 and the value 23 make 28元, and
// 5万 beans at a rate of 2 make x10万. Opening the offer again uses what was fetched, hence one
// request for two openings.
TEST_F(PaymentTest, TheFirstPurchaseOfferMultipliesThePackAndIsFetchedOnce) {
    enterHall();
    web().always("/firstcharge/info", Reply::body(R"({"code":0,"dourate":2,"value":23,
        "reward":[{"propid":800,"propnum":10},{"propid":2001,"propnum":3}]})"));
    dispatchEvent(NTF_SHOP_SHOW, SHOP_TYPE::Beans);
    game.tap("icon/icon_first_purchase.png");
    for (const auto* text : {"28元", "x5万", "x3", "x10万"}) game.expect(text);
    EXPECT_EQ(model<ShopModel>().getFirstPurchaseInfo().rewards.size(), 2u);
    game.back();
    game.tap("icon/icon_first_purchase.png");
    game.tap("领 取");
    game.expect("5.00元");
    EXPECT_EQ(web().count("/firstcharge/info"), 1u);
}

TEST_F(PaymentTest, AShortfallOfBeansOffersThePackThatCoversIt) {
    enterHall();
    dispatchEvent(NTF_MONEY_LACK, {{"minmoney", "200000"}, {"money", "120000"}});
    game.expect("您需要拥有20万豆才可进入该房间");
    game.expect("10.00元");
    // The green button steps through the larger packs and, after the largest, returns to the
    // smallest. The order then names the pack on show, 5万, even though it is less than the
    // shortfall: the player's choice replaces the suggestion.
    for (const auto* next : {"50万豆", "105万豆", "215万豆", "550万豆", "1150万豆", "5万豆"}) {
        game.tap("button/btn_exchange_green.png");
        EXPECT_EQ(game.expect(next)->getCaption(), next);
    }
    game.tap("立即购买");
    game.tap("确认支付");
    EXPECT_EQ(sent("/pay/alipay/getorder").text("productid"), "orvantelumhd_dou5");
}

}  // namespace
