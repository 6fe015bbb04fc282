/*
 * Checks the ways to earn free beans: sharing, claiming a shared result and reviewing the game.
 * Each test notes the beans in the hall, acts through the dialog or an event, and compares the
 * gain with the number of requests sent, so that a reward paid twice or asked for too early shows
 * up. The rows of the dialog are tested apart, as the result of a function on a list of offers.
 */
#include "Platform/Desktop/DesktopHost.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Shop/FreeMoney/GetMoneyDialog.h"
#include "Shop/Model/FreeMoneyModel.h"
#include "Tests/Shop/ShopFixture.h"

namespace {

class FreeMoneyTest : public ShopFixture {
protected:
    void shareFromTheDialog() {
        dispatchEvent(EVT_GET_FREEMONEY);
        game.wait(1);
        game.tap("分 享");
        game.tap("icon/share/wechattimeline.png");
    }
};

// Three shares lead to one request: the failed one sends none, the second pays 1000, and the third
// is thanked without asking again.
TEST_F(FreeMoneyTest, OnlyTheFirstSuccessfulShareOfTheDayPays) {
    enterHall();
    const Money before = beans();
    game.host().setSharesSucceed(false);
    shareFromTheDialog();
    game.expect("哎呀，分享失败了，请您重新分享吧");

    game.host().setSharesSucceed(true);
    shareFromTheDialog();
    game.expect("分享成功");
    EXPECT_TRUE(game.shown<GetMoneyDialog>().empty());
    closeRewardPopUp();

    shareFromTheDialog();
    game.expect("分享成功，感谢您的支持！");
    EXPECT_TRUE(game.sees("今日已领取分享奖励"));
    EXPECT_EQ(web().count("/freemoney/share"), 1u);
    EXPECT_EQ(beans(), before + 1000);
}

TEST_F(FreeMoneyTest, RowsFollowTheOffers) {
    using enum FreeMoneyOffer;
    using enum FreeMoneyStatus;
    enterHall();
    // Two of five offers survive. The finished sign-in comes first although it is listed last, and
    // shows no amount, while the waiting bet shows its 30. The finished invite code, the comment
    // and the offer numbered 1006 get no row.
    const auto rows = getMoneyRows({{Bet, 30, 0, Waiting},
                                    {Comment, 2000},
                                    {EnterInviteCode, 5000, 0, Done},
                                    {FreeMoneyOffer{1006}, 1},
                                    {SignIn, 500, 0, Done}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].button + rows[0].amount, "查看签到");
    EXPECT_EQ(rows[1].button + rows[1].amount, "打开土豪啪30");
}

TEST_F(FreeMoneyTest, ASharedResultIsClaimedOnce) {
    enterHall();
    const Money before = beans();
    dispatchEvent(EVT_CHECK_SHARE_REWARD);
    sent("/freemoney/sharetimes");
    EXPECT_TRUE(model<FreeMoneyModel>().getHaveShareReward());

    // The result is reported twice in a row, before any answer can arrive; a second claim would
    // make the gain 1000 instead of 500.
    dispatchEvent(EVT_RESULT_SHARE_REWARD, true);
    dispatchEvent(EVT_RESULT_SHARE_REWARD, true);
    game.expect("分享成功，恭喜获得");
    sent("/package/info");
    EXPECT_EQ(web().count("/freemoney/sharereward"), 1u);
    EXPECT_EQ(beans(), before + 500);
    EXPECT_EQ(held(PropId::Ticket), 1505);
}

TEST_F(FreeMoneyTest, AReviewIsRewardedAfterTheStoreHasOpened) {
    enterHall();
    const Money before = beans();
    dispatchEvent(EVT_GET_FREEMONEY);
    game.expect("签到领豆");
    dispatchEvent(NTF_COMMENT_CONFIRM);
    game.tap("去好评");
    game.wait(2.5f);
    // 2.5 seconds after the tap nothing has been claimed yet, so the tap alone does not earn the
    // 2000 beans.
    EXPECT_EQ(web().count("/freemoney/comment"), 0u);
    closeRewardPopUp();
    EXPECT_EQ(beans(), before + 2000);
}

}  // namespace
