/*
 * Raises toasts, waiting overlays and shields in a live scene, then touches the scene and steps
 * its clock by hand to see what gets through and when. The overlays come from free functions, so a
 * later call replaces what an earlier one showed, and expected times count from the latest call.
 */
#include "Shared/Events/ErrorEvents.h"
#include "Tests/UI/KitFixture.h"
#include "UI/Dialogs/LeaveDialogs.h"
#include "UI/Flow/Replies.h"
#include "UI/Overlays/ModalLayer.h"
#include "UI/Overlays/WaitingLayer.h"

using OverlayTest = KitTest;
using engine::stepFor;

TEST_F(OverlayTest, ANewToastReplacesTheOldOneAndRunsItsOwnTime) {
    toast("第一条");
    stepFor(2);
    toast("第二条");
    EXPECT_FALSE(find("第一条"));
    stepFor(2.9f);
    // This is 4.9 s after the first toast but 2.9 s after the second, so a timer left over from
    // the first would already have removed the text.
    ASSERT_TRUE(find("第二条"));
    EXPECT_EQ(find("第二条")->getOpacity(), 255);
    stepFor(0.7f);
    EXPECT_FALSE(find("第二条"));
}

TEST_F(OverlayTest, WaitingBlocksTouchesAndTheBackKeyAndLoadingOnlyTheKey) {
    const auto dialog = show(make<EscapeDialog>());
    showWaiting();
    tap(kCorner);
    back();
    hideWaiting();
    LoadingLayer::sharedInstance()->show();
    back();
    EXPECT_TRUE(dialog->isRunning());
    tap(kCorner);
    EXPECT_FALSE(dialog->isRunning());
}

TEST_F(OverlayTest, ATimeOutEndsWithItsShowAndMayArmTheNext) {
    Names calls;
    showWaiting(1, [&] { calls.push_back("hidden"); });
    hideWaiting();
    showWaiting(1, [&] { calls.push_back("replaced"); });
    stepFor(0.5f);
    showWaiting(1, [&] {
        calls.push_back("first");
        showWaiting(1, [&] { calls.push_back("second"); });
    });
    // The replaced wait would run out at 1.0 s and its successor is due at 1.5 s, so silence at
    // 1.4 s shows that showing again drops the old callback.
    stepFor(0.9f);
    EXPECT_EQ(calls, Names{});
    stepFor(5);
    EXPECT_EQ(calls, (Names{"first", "second"}));
    // A time-out calls its callback but leaves the indicator up.
    EXPECT_TRUE(isWaiting());
}

TEST_F(OverlayTest, AShieldTakesOnlyTheTouchesOnItsRectangleAndNoneWhileHidden) {
    int clicks = 0;
    show(make<Button>([&] { ++clicks; }, windowSize()), {.anchor = Anchor::BottomLeft});
    // Spans x 100 to 300, so the tap at 350 passes beside it.
    const auto shield = show(make<ShieldLayer>(Size{200, 100}), {.at = {100, 100}, .anchor = Anchor::BottomLeft});
    tap(Vec2{150, 150});
    EXPECT_EQ(clicks, 0);
    tap(Vec2{350, 150});
    EXPECT_EQ(clicks, 1);
    shield->setVisible(false);
    tap(Vec2{150, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(OverlayTest, AReplyIsSortedByItsCode) {
    // On failure keepsWaiting has no effect: 1302 takes the indicator down despite it, whereas
    // Silent leaves it up and shows nothing.
    const struct {
        int code;
        ReplyOptions options;
        bool staysWaiting, toasts, reportsError;
    } cases[] = {
        {0, {}, false, false, false},
        {0, {.keepsWaiting = true}, true, false, false},
        {1302, {.keepsWaiting = true}, false, true, false},
        {-10, {}, true, false, true},
        {-10, {.mode = RequestMode::Silent}, true, false, false},
        {1302, {.mode = RequestMode::Silent}, true, false, false},
    };
    listenTo(EVT_COMMON_ERROR);
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // No time is stepped between rows, so a toast from the row before would still be found.
        promptTextHide();
        showWaiting();
        EXPECT_EQ(acceptReply(each.code, "原因", each.options), each.code == 0);
        EXPECT_EQ(isWaiting(), each.staysWaiting);
        EXPECT_EQ(find("原因") != nullptr, each.toasts);
        EXPECT_EQ(!heard().empty(), each.reportsError);
    }
}
