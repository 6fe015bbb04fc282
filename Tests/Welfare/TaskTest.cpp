/*
 * Checks the task list in two ways of use: the player opens the dialog and claims a reward, or the
 * game claims by itself after a hand. The first shows awards and refreshes rows in the open
 * dialog; the second only reports what it won. Scripted replies set the order of rows and the
 * refusals.
 */
#include "Shared/Events/TaskEvents.h"
#include "Tests/Welfare/WelfareFixture.h"
#include "Welfare/Model/TaskModel.h"
#include "Welfare/Task/TaskCell.h"
#include "Welfare/Task/TaskDialog.h"

namespace {

using Tasks = WelfareTest;

TEST_F(Tasks, ClaimCreditsTheBeansOnceAndRefreshesTheRow) {
    const Money before = beans();
    dispatchEvent(EVT_TASK_INFO);
    game.tap("立即领取");
    EXPECT_EQ(takeAward(), "x500|");
    EXPECT_EQ(beans(), before + 500);
    EXPECT_FALSE(model<TaskModel>().getRedFlagStatus());
    EXPECT_EQ(captionsOf(*game.shown<TaskCell>().back()), "登录游戏|1/1|x500|已领取|");
}

TEST_F(Tasks, RowsAreOrderedByWhatIsLeftToDo) {
    // C has nothing left to do, B has 100 million to go, and A and D are already claimed and stand
    // last, by id. The second entry with id 2 adds no row. B's figures fit in 32 bits, but their
    // sum or product would not.
    web().script("/task/info", {Reply::body(R"({"code": 0, "tasks": [
        {"id": 4, "desc": "D", "num": 5, "total": 5, "status": 1},
        {"id": 3, "desc": "C", "num": 1, "total": 0},
        {"id": 2, "desc": "B", "num": 2000000000, "total": 2100000000},
        {"id": 2, "desc": "again"},
        {"id": 1, "desc": "A", "num": 1, "total": 1, "status": 1}]})")});
    dispatchEvent(EVT_TASK_INFO);
    expectShown<TaskDialog>();
    std::string order;
    for (const TaskCell* row : game.shown<TaskCell>()) order += captionsOf(*row).front();
    EXPECT_EQ(order, "CBAD");
}

TEST_F(Tasks, AnAlreadyClaimedTaskRefreshesInPlaceAndNeverBlocksTheNextOpening) {
    const Counter openings(NTF_TASK_SHOW);
    const Counter refreshes(NTF_TASK_UPDATE);
    web().always("/task/reward", Reply::refusal(1302, "已经领过"));
    // The first list opens the dialog, the second is the refresh after a refused claim, and the
    // third makes the next refresh fail. Later requests get the usual reply, so the dialog can
    // open again.
    web().script("/task/info", {Reply::usual(), Reply::usual(), Reply::refusal(9, "系统繁忙")});
    dispatchEvent(EVT_TASK_INFO);
    game.tap("立即领取");
    game.waitUntil([&] { return refreshes.count == 1; }, "the refresh");
    EXPECT_EQ(openings.count, 1);

    game.tap("立即领取");
    game.expect("系统繁忙");
    EXPECT_FALSE(isWaiting());
    game.back();
    dispatchEvent(EVT_TASK_INFO);
    expectShown<TaskDialog>();
    EXPECT_EQ(openings.count, 2);
}

TEST_F(Tasks, AfterAHandEveryUnclaimedTaskIsTriedQuietly) {
    game.sandbox().world()->me().recordHand(100);
    dispatchEvent(EVT_TASK_GET_SILENT);
    game.waitUntil(
        [&] {
            // Checked at each poll, so an indicator that flickers between two claims can be caught
            // as well.
            EXPECT_FALSE(isWaiting());
            return web().count("/task/reward") == 5;
        },
        "the claims");
    game.expect("恭喜完成每日登录任务，获得");
    // The messages come one at a time: while the first is up, the second task is not yet named.
    // Refusals of unfinished tasks stay unseen.
    EXPECT_FALSE(game.sees("小试牛刀"));
    EXPECT_FALSE(game.sees("任务还没有完成"));
    game.expect("恭喜完成小试牛刀任务，获得");
    game.expect("恭喜完成旗开得胜任务，获得");
    game.expectGone("恭喜完成");
    EXPECT_EQ(beans(), beansOnServer());
}

}  // namespace
