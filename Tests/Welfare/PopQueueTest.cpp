/*
 * Checks the chain of dialogs that follows a login: the seven-day gift bag, the sign-in sheet,
 * then the activity page, where closing one brings the next. The fixture has cleared the queue, so
 * these tests send its events by hand or restart the game. Whether a step ran is read from the
 * dialogs on screen and from the requests that reached the sandbox server. Other tests cover
 * replies that end the queue or are passed over, the new player's gift, and the waiting indicator
 * that start-up requests must leave alone.
 */
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/PopQueueEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Tests/Welfare/WelfareFixture.h"
#include "Welfare/Activity/ActivityLayer.h"
#include "Welfare/Gifts/NewPlayerGiftBagDialog.h"
#include "Welfare/Model/SignModel.h"
#include "Welfare/SevenDays/SevenDaysGiftBagDialog.h"
#include "Welfare/Sign/SignDialog.h"

namespace {

class PopQueue : public WelfareTest {
protected:
    // As after the login of a player who is not new and has seen nothing today.
    void runQueue() {
        game.sandbox().world()->startUpPopUps = true;
        game.sandbox().world()->me().notes = Json::object();
        game.sandbox().world()->me().today = Json::object();
        dispatchEvent(NTF_LOAD_POP_QUEUE);
        // A check sent straight after the load asks for the new player's gift, as the test of that
        // gift's place in the queue shows. With the unload in between, the seven-day gift bag is
        // the first dialog expected.
        dispatchEvent(NTF_UNLOAD_POP_QUEUE);
        dispatchEvent(NTF_CHECK_POP_QUEUE);
    }
};

TEST_F(PopQueue, ShowsAnOldPlayerOneDialogAtATime) {
    runQueue();
    expectShown<SevenDaysGiftBagDialog>();
    game.wait(2);
    // The sign-in sheet is not even requested while the gift bag is open, so the queue waits for
    // the closing and does not just hide the next dialog.
    EXPECT_EQ(web().count("/sign/signinfo"), 0u);

    game.back();
    expectShown<SignDialog>();
    game.wait(2);
    // Counting by the base class takes in other kinds of dialog too, so 1 means that nothing is
    // stacked under or over the sheet.
    EXPECT_EQ(countShown<BaseDialog>(), 1u);

    game.tap(kCloseButton);
    expectShown<ActivityLayer>();
    EXPECT_EQ(countShown<BaseDialog>(), 1u);
    EXPECT_EQ(web().requests("/activitycenter/info").back().number("ispopup"), 1);

    // Clears the log so that the zero below speaks only of the time after the last dialog closed:
    // the queue does not start over.
    web().forgetRequests();
    game.tap(kCloseButton);
    game.wait(2);
    EXPECT_EQ(countShown<BaseDialog>(), 0u);
    EXPECT_EQ(web().count("/activitycenter/info"), 0u);
}

TEST_F(PopQueue, EndsAtAFailedStep) {
    web().always("/sevendays/info", Reply::refusal(7, "系统繁忙"));
    runQueue();
    game.expect("系统繁忙");
    // A further check starts nothing, so the failure has ended the queue and not merely paused it.
    dispatchEvent(NTF_CHECK_POP_QUEUE);
    game.wait(2);
    EXPECT_EQ(web().count("/sign/signinfo"), 0u);
    EXPECT_EQ(countShown<BaseDialog>(), 0u);
}

// A success that describes no campaign opens no empty gift bag and tells the player nothing: it ends the queue as a
// failure does, whether the queue or the player asked.
TEST_F(PopQueue, AGiftBagReplyWithNothingInItIsAQuietFailure) {
    web().always("/sevendays/info", Reply::body(R"({"code":0})"));
    runQueue();
    game.wait(2);
    dispatchEvent(EVT_SEVEN_DAYS_GIFTS_INFO, RequestMode::Visible);
    game.wait(2);
    // One request came from the queue and one from the player; neither opened a dialog or left the
    // indicator up.
    EXPECT_EQ(web().count("/sevendays/info"), 2u);
    EXPECT_EQ(web().count("/sign/signinfo"), 0u);
    EXPECT_EQ(countShown<BaseDialog>(), 0u);
    EXPECT_FALSE(game.sees("活动第"));
    EXPECT_FALSE(isWaiting());
}

TEST_F(PopQueue, PassesOverAGiftBagThatHasEnded) {
    // Unlike code 7 above, code 1581 does not end the queue: the sign-in sheet follows and the
    // reason is not shown.
    web().always("/sevendays/info", Reply::refusal(1581, "已结束"));
    runQueue();
    expectShown<SignDialog>();
    EXPECT_FALSE(game.sees("已结束"));
}

TEST_F(PopQueue, BeginsWithTheNewPlayersGiftAndEndsAfterTheirGiftBag) {
    const Counter giftRequests(EVT_NEW_PLAYER_GIFT_BAG);
    dispatchEvent(NTF_LOAD_POP_QUEUE);
    dispatchEvent(NTF_CHECK_POP_QUEUE);
    EXPECT_EQ(giftRequests.count, 1);
    // Gives the first run's replies time to arrive before the log is cleared and the queue is run
    // a second time.
    game.wait(1);

    web().forgetRequests();
    // An old player gets the sign-in sheet after closing the gift bag. With this flag set the
    // queue stops there, so no sheet is requested.
    model<UserModel>().setNewPlayer(true);
    runQueue();
    expectShown<SevenDaysGiftBagDialog>();
    game.back();
    game.wait(1);
    EXPECT_EQ(web().count("/sign/signinfo"), 0u);
}

TEST_F(PopQueue, TheNewPlayersGiftCannotBeDismissedAndCreditsNothing) {
    appView->addTo(LAYER::Dialogs, make<NewPlayerGiftBagDialog>(QYNEWPLAYERINFO{true, true, {{PropId::Beans, 88000}}}));
    // 万 is ten thousand, so 88000 beans read as 8.8万.
    EXPECT_EQ(takeAward(), "x8.8万|");
    game.back();
    game.tap(Vec2{20, 360});
    game.wait(2);
    EXPECT_EQ(countShown<NewPlayerGiftBagDialog>(), 1u);
    EXPECT_EQ(countShown<BaseDialog>(), 1u);
    // The dialog only announces the 88000 beans. Had the game added them itself, its balance would
    // now differ from the server's.
    EXPECT_EQ(beans(), beansOnServer());
}

// The toast that greets a login stands over the new player's gift and the award that the gift announces.
TEST_F(PopQueue, TheLoginToastStandsOverTheNewPlayersGift) {
    game.sandbox().world()->startUpPopUps = true;
    game.sandbox().world()->me().games = 0;
    // The fixture entered the hall before these settings were made, so the login has to happen
    // again for them to count.
    game.restart();
    expectShown<NewPlayerGiftBagDialog>();
    expectShown<GetAwardsAction>();

    const auto shown = game.shownNodes();
    // Gives a node's place in drawing order, where a later node covers an earlier one, or the size
    // of the list if no node matches.
    const auto drawnAt = [&](const auto& isIt) { return std::ranges::find_if(shown, isIt) - shown.begin(); };
    const auto toast = drawnAt([](const Node* node) { return node->getCaption() == "登录成功"; });
    // A missing toast would get the highest place of all and pass both comparisons below, so its
    // presence is settled first.
    ASSERT_LT(toast, std::ssize(shown));
    EXPECT_GT(toast, drawnAt([](Node* node) { return dynamic_cast<NewPlayerGiftBagDialog*>(node) != nullptr; }));
    EXPECT_GT(toast, drawnAt([](Node* node) { return dynamic_cast<GetAwardsAction*>(node) != nullptr; }));
}

// The start-up requests show no waiting indicator; their replies, good or bad, leave another request's one up and
// still report a refusal. The player's own requests take theirs down.
TEST_F(PopQueue, StartUpRepliesLeaveAnotherRequestsWaitingIndicatorUp) {
    using Request = void (*)(bool byPlayer);
    const std::pair<std::string, Request> kRequests[]{
        {"/sevendays/info",
         [](bool byPlayer) {
             dispatchEvent(EVT_SEVEN_DAYS_GIFTS_INFO, byPlayer ? RequestMode::Visible : RequestMode::Silent);
         }},
        {"/sign/signinfo", [](bool byPlayer) {
             // This event carries no request mode: whether the sheet is asked for at login is a
             // flag in the model, which must be set before the event is sent.
             model<SignModel>().setShowSignLogin(!byPlayer);
             dispatchEvent(EVT_GET_SIGNINFO);
         }}};
    for (const auto& [path, request] : kRequests) {
        for (const int code : {0, 7}) {
            // The reason is the path itself, so a text seen on screen can be traced to the request
            // that failed.
            web().always(path, Reply::json({{"code", code}, {"reason", path}, {"status", 2}}));
            showWaiting();
            request(false);
            game.wait(0.5f);
            EXPECT_TRUE(isWaiting()) << path << " " << code;
            EXPECT_EQ(game.sees(path), code != 0) << path;
            hideWaiting();
        }
        // The server still gives the last answer set in the loop, code 7, so this shows that a
        // refusal too takes down the player's own indicator.
        request(true);
        game.wait(0.5f);
        EXPECT_FALSE(isWaiting()) << path;
    }
}

}  // namespace
