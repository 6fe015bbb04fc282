/*
 * Drives the reward pop-up, the seven-day gift bag, the relief dialog and the level-up dialog in a
 * game that runs against the sandbox server, then checks the screen, the events sent and the
 * player's beans. Where a dialog lives by a clock, two waits bracket the moment of change, so the
 * lengths of the waits are part of the assertions. takeAward both reads and dismisses a pop-up, so
 * the order of its calls is the order in which awards are expected.
 */
#include "Engine/Graphics/ImageCache.h"
#include "Game/Mediator/TableDialogs.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "Shop/Model/PropModel.h"
#include "Shop/Model/ShopModel.h"
#include "Tests/Welfare/WelfareFixture.h"
#include "Welfare/Gifts/FreeRechargeDialog.h"
#include "Welfare/Gifts/LevelUpDialog.h"
#include "Welfare/SevenDays/SevenDaysGiftBagDialog.h"

namespace {

class Gifts : public WelfareTest {
protected:
    // Returns only once exactly one gift bag is up, so a caller can tap its buttons at once, and a
    // second call also asserts that the dialog could open again.
    void openSevenDays() {
        game.sandbox().world()->startUpPopUps = true;
        dispatchEvent(EVT_SEVEN_DAYS_GIFTS_INFO, RequestMode::Visible);
        expectShown<SevenDaysGiftBagDialog>();
    }
};

TEST_F(Gifts, AwardsQueueUpAndEachKeepsItsOwnTimeAndEvent) {
    constexpr Event<> kFirstClosed{"NTF_FIRST_CLOSED"};
    constexpr Event<> kSecondClosed{"NTF_SECOND_CLOSED"};
    const Counter second(kSecondClosed);
    EventWrapper listener;
    // Queues a third award while the first is closing, when the second is already waiting. The
    // "x3|" at the end shows that it comes after the second and does not replace it.
    listener.addEventListener(kFirstClosed, [] { showAwards({{PropId::Rose, 3}}); });
    showAwards({{PropId::Horn, 1}}, "一", 0, kFirstClosed);
    showAwards({{PropId::Horn, 2}}, "二", 1, kSecondClosed);

    game.wait(2);
    EXPECT_EQ(takeAward(), "x1|一|");
    // Nobody taps the second award: it leaves by itself. Its closing event has not come 3.3
    // seconds after the first was taken, and has come once by 3.7 seconds.
    game.wait(3.3f);
    EXPECT_EQ(second.count, 0);
    game.wait(0.4f);
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(takeAward(), "x3|");
    EXPECT_EQ(countShown<GetAwardsAction>(), 0u);
}

// A batch is built with its pictures decoded off the game's thread, and shows once they are in.
TEST_F(Gifts, AnAwardShowsOnceItsPicturesAreIn) {
    game.wait(1);
    const auto& cache = *engine::ImageCache::getInstance();
    // Pictures decoded on use before this point must not fail the test, so only the growth of the
    // count is compared.
    const int decodedOnUse = cache.counts().decodedOnUse;
    showAwards({{PropId::Rose, 3}}, "一");
    // With nothing left to decode, the zero count below would prove nothing, so the test stops
    // here in that case.
    ASSERT_TRUE(cache.hasUndecoded());
    EXPECT_EQ(countShown<GetAwardsAction>(), 0u);
    EXPECT_EQ(takeAward(), "x3|一|");
    EXPECT_EQ(cache.counts().decodedOnUse, decodedOnUse) << cache.counts().lastDecodedOnUse;
}

TEST_F(Gifts, SevenDayGiftIsCreditedAndTheDialogReopensAfterTheBackKey) {
    const Money before = beans();
    openSevenDays();
    game.tap("领  取");
    takeAward();
    EXPECT_GT(beans(), before);
    // Equality with the server catches a gift credited twice or on one side only, which a mere
    // rise would let through.
    EXPECT_EQ(beans(), beansOnServer());
    EXPECT_TRUE(game.sees("快速游戏"));

    game.back();
    EXPECT_EQ(countShown<SevenDaysGiftBagDialog>(), 0u);
    openSevenDays();
}

TEST_F(Gifts, SevenDayReplyCreditsOnlyAGiftThatItNames) {
    // Fields common to both replies, without the outer braces, as they are spliced in after the
    // code and status.
    constexpr auto kState =
        R"("totaldays": 7, "curday": 1, "rewardday": 1, "totalgames": 3, "games": 3, "dayslist": [])";
    web().script("/sevendays/reward",
                 {Reply::body(R"({"code": 0, "status": 1, )" + std::string(kState) + "}"),
                  Reply::body(R"({"code": 0, "status": 2, )" + std::string(kState) + R"(, "giftreward": {"giftlist": [
                                           {"propid": 800, "propnum": 9}, {"propid": 1007, "propnum": 2}]}})")});
    openSevenDays();
    const std::size_t kinds = model<PropModel>().getPropInfos().size();
    game.tap("领  取");
    game.expect("奖励已全部领取");
    EXPECT_EQ(countShown<GetAwardsAction>(), 0u);
    EXPECT_EQ(model<PropModel>().getPropInfos().size(), kinds);

    game.tap("领  取");
    // The second reply names 9 of prop 800 and 2 of prop 1007. The pop-up's whole text is "x2|",
    // so prop 800 adds no line to it.
    EXPECT_EQ(takeAward(), "x2|");
    EXPECT_EQ(model<PropModel>().getPropNum(PropId::ScoreEraser), 2);
}

TEST_F(Gifts, ReliefPaysForThePackOnShow) {
    const Heard payments(EVT_PAY);
    const Counter removals(NTF_REMOVE_FREECHARGE);
    model<ShopModel>().setFirstPurchaseStatus(FirstPurchaseStatus::None);
    appView->addTo(LAYER::Dialogs, FreeRechargeDialog::create());
    // The back key and the close button together send the removal event once, and the dialog stays
    // up for the taps that follow.
    game.back();
    game.tap(kCloseButton);
    EXPECT_EQ(removals.count, 1);

    // A tap on the green button moves to the next pack, and after 1000元 the list starts again at
    // 5元. The eighth tap therefore leaves 10元 on show, which is why the purchase below is Beans10.
    for (const char* price : {"5元", "10元", "50元", "100元", "200元", "500元", "1000元", "5元"}) {
        EXPECT_TRUE(game.expect("元购买")->getCaption().starts_with(price)) << price;
        game.tap("button/btn_exchange_green.png");
    }
    game.tap("领 取");
    EXPECT_EQ(payments, std::vector{GoodsName::Beans10});
}

TEST_F(Gifts, FirstPurchaseReliefCountsDownAndGoes) {
    model<ShopModel>().setFirstPurchaseStatus(FirstPurchaseStatus::Open);
    model<ShopModel>().setBrokenFirstPurchaseInfo(
        {GoodsName::Beans5, {{PropId::Beans, 20000}, {PropId::Horn, 2}}, 0, 61});
    appView->addTo(LAYER::Dialogs, FreeRechargeDialog::create());
    game.expect("2万豆+2喇叭");
    // The text changes unit at a minute: 60 seconds read as 1分钟, then 59秒 a second later. After 58
    // more seconds 1秒 is left, and at zero the dialog goes.
    game.wait(2.5f);
    EXPECT_TRUE(game.sees("1分钟"));
    game.wait(1);
    EXPECT_TRUE(game.sees("59秒"));
    game.wait(58);
    EXPECT_TRUE(game.sees("1秒"));
    game.wait(1);
    EXPECT_EQ(countShown<FreeRechargeDialog>(), 0u);
}

TEST_F(Gifts, LevelUpShowsForFiveSecondsAndOnlyForANewLevel) {
    // Without the update flag no dialog opens, so the single one counted below belongs to level 6.
    // It is still there after 4.8 seconds and gone after 5.2.
    showLevelUp({.level = 5});
    showLevelUp({.level = 6, .update = true});
    game.wait(4.8f);
    EXPECT_EQ(countShown<LevelUpDialog>(), 1u);
    game.wait(0.4f);
    EXPECT_EQ(countShown<LevelUpDialog>(), 0u);
}

TEST_F(Gifts, LevelUpClosesOnATapBesideItAndTheBackKey) {
    showLevelUp({.level = 6, .update = true});
    game.tap("恭喜获得升级奖励");
    EXPECT_EQ(countShown<LevelUpDialog>(), 1u);
    game.tap(Vec2{20, 360});
    EXPECT_EQ(countShown<LevelUpDialog>(), 0u);

    showLevelUp({.level = 7, .update = true});
    game.back();
    EXPECT_EQ(countShown<LevelUpDialog>(), 0u);
}

}  // namespace
