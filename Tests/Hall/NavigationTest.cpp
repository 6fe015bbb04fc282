/*
 * Drives the hall by taps, the back key and dispatched events, and checks where they lead: another
 * scene, a dialog, the shop or nowhere. The LoggedOut and InHall fixtures start with the hall
 * already entered, while the Footer tests build a Driver for each window size. Listeners such as
 * Heard have to exist before the action they watch, and what the platform was asked to do is read
 * from the host's list of calls. Animations, slides and delayed scene changes get their time
 * through game.wait.
 */
#include <filesystem>

#include "App/Config/Constants.h"
#include "Engine/Services/Files.h"
#include "Game/Model/OnlineModel.h"
#include "Hall/Model/RoomModel.h"
#include "Hall/Navigation/AnimatedButton.h"
#include "Hall/Navigation/FooterMenu.h"
#include "Hall/PlayType/HallActivityPanel.h"
#include "Hall/PlayType/PlayTypeLayer.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Tests/Hall/HallFixture.h"
#include "Tools/Sandbox/Sandbox.h"
#include "UI/Menus/CommonMenu.h"
#include "Welfare/Model/SignModel.h"
#include "Welfare/Model/TaskModel.h"

namespace {

constexpr auto kOnlineButton = "changsha/button/btn_cs_online.png";

TEST_F(LoggedOut, OnlineFeaturesAskForALoginAndTheOfflineGameDoesNot) {
    game.expect("点 击 登 录");
    EXPECT_FALSE(game.sees("个人信息"));

    Heard tips(NTF_FEEDBACK_DIALOG);
    Counted shop(NTF_SHOP_SHOW.name);
    // Each of the three clicks has to be turned into one request to log in, hence three equal
    // entries in tips, and the shop must not be announced at all.
    for (const MENU menu : {MENU::PlayOnline, MENU::Shop, MENU::PrivyHall}) dispatchEvent(NTF_MENU_CLICK, menu);
    EXPECT_EQ(tips.all, std::vector(3, LoginFeedback::NotLoggedIn));
    EXPECT_EQ(shop.times, 0);

    dispatchEvent(NTF_CHANGE_HALL);
    // The hall built afresh shows once its pictures are in.
    game.expect("changsha/button/btn_cs_offline.png");
    game.tap(Vec2{1000, 420});
    EXPECT_EQ(currentScene(), SCENE::Offline);
}

TEST_F(LoggedOut, GoingBackFromAnEmptyRoomListLeavesTheHallUsable) {
    changeScene(SCENE::Room);
    game.back();
    waitFor(SCENE::Hall);
    // Going back from the room list puts up the waiting layer; by the time the hall is there it
    // must be gone, or the next press of the back key could not bring up the question.
    EXPECT_FALSE(isWaiting());
    game.back();
    game.expect("你现在要退出游戏吗？");
}

TEST_F(LoggedOut, TheBackKeyInTheHallOffersToQuit) {
    constexpr auto kQuestion = "你现在要退出游戏吗？";
    game.back();
    game.expect(kQuestion);
    game.wait(0.5f);
    const auto* leave = game.expect("狠心离开");
    const auto* stay = game.expect("为爱停留");
    EXPECT_LT(leave->getWorldBox().center().x, stay->getWorldBox().center().x);
    // The two centres lie 477 - 182 = 295 design units apart, which is 295 pixels at a scaleFit of
    // 1.
    EXPECT_NEAR(stay->getWorldBox().center().x - leave->getWorldBox().center().x, (477 - 182) * WindowUtil::scaleFit,
                1);
    // A touch near the window's corner, away from both buttons, closes the question without
    // quitting.
    game.tap(Vec2{20, 20});
    game.expectGone(kQuestion);
    EXPECT_FALSE(engine::Stage::getInstance()->wantsToQuit());

    // The question must come up again after it was dismissed, and its leaving button then does set
    // the wish to quit.
    game.back();
    game.tap("狠心离开");
    EXPECT_TRUE(engine::Stage::getInstance()->wantsToQuit());
}

TEST(Footer, ReachesBothEdgesOfTheWindowAtEveryShape) {
    // The shapes run from 4:3 at 1024 x 768 to 19.5:9 at 2340 x 1080, where the bar's right edge
    // has to reach 2340 or beyond.
    for (const engine::Size size : {engine::Size{1280, 720}, {1024, 768}, {1560, 720}, {2340, 1080}}) {
        Driver game{{.size = size}};
        game.enterHall();
        const engine::Rect bar = game.expect("bg/bg_footer.png")->getWorldBox();
        EXPECT_LE(bar.x, 0) << "at a width of " << size.width;
        EXPECT_GE(bar.right(), size.width) << "at a width of " << size.width;
    }
}

// The way back from the room list takes a while, with the waiting layer up meanwhile. If another
// scene comes first, the pending change has to be dropped along with its layer.
TEST_F(LoggedOut, APendingWayBackEndsWithItsSceneAndTakesItsWaitingLayerAlong) {
    changeScene(SCENE::Room);
    game.back();
    EXPECT_TRUE(isWaiting());
    changeScene(SCENE::Offline);
    EXPECT_FALSE(isWaiting());
    // This second gives a way back that is still pending the time to come through and replace the
    // offline scene.
    game.wait(1);
    EXPECT_EQ(currentScene(), SCENE::Offline);
    EXPECT_FALSE(isWaiting());
}

// Each digit is a picture of its own, so 7 is looked up as num/num_blue_clarity_7.png; callers
// pass 0 to 9.
bool seesDigit(const Driver& game, int digit) {
    return game.sees(engine::format("num/num_blue_clarity_%d.png", digit));
}

TEST_F(LoggedOut, TheSignInButtonShowsNoDayWithoutADate) {
    // Logged out, the model's day is 0, and that must not be drawn as a digit 0 either.
    ASSERT_EQ(model<SignModel>().getToday(), 0);
    for (int digit = 0; digit < 10; ++digit) EXPECT_FALSE(seesDigit(game, digit)) << digit;
}

// The first-purchase button plays its animation as it was made, and the same picture, undarkened, while it is held.
TEST_F(LoggedOut, TheFirstPurchaseButtonLooksTheSameHeldDown) {
    game.shown<PlayTypeLayer>().at(0)->setMenuVisible(MENU::FirstPurchase, true);
    // Collects all shown armatures with this caption, so that a second one laid over the first for
    // the held look would be noticed.
    const auto firstPurchase = [&] {
        std::vector<engine::Armature*> found;
        for (auto* armature : game.shown<engine::Armature>()) {
            if (armature->getCaption() == "shouchong") found.push_back(armature);
        }
        return found;
    };
    const auto shown = firstPurchase();
    ASSERT_EQ(shown.size(), 1u);
    auto& input = engine::Stage::getInstance()->input();
    // The touch is begun without being ended, which keeps the button held; a tap would let go of
    // it at once.
    input.touchBegan(shown[0]->getWorldBox().center());
    const auto held = firstPurchase();
    // Compares pointers: the very same armature must stay on show, so its movement is not started
    // afresh by the touch.
    EXPECT_EQ(held, shown);
    for (const auto* armature : held) EXPECT_EQ(armature->getColor(), Colors::White);
    // Cancelling lets go of the button without completing a click.
    input.touchCancelled();

    int ends = 0;
    const auto once = animatedButtonAsMade("gongxijinji", 1, {});
    auto* played = dynamic_cast<engine::Armature*>(once->getNormalLook());
    ASSERT_NE(played, nullptr);
    // Set before the button joins the running scene, so that the end of its movement cannot be
    // missed.
    played->onComplete = [&] { ++ends; };
    runningScene()->add(once);
    game.wait(3);
    EXPECT_EQ(ends, 1) << "a movement that does not loop ends";
}

// Loads a copy of a shipped animation (a folder and its name) in its place, with its movement's loop off.
void loadWithItsLoopOff(const std::string& animation) {
    // Keeps just the last part of the path: action/compete/bisaichangdonghua becomes
    // once/bisaichangdonghua in the data folder. The shipped files stay as they are, while the
    // animation's own name is unchanged.
    const std::string once = engine::Files::dataPath("once/" + std::filesystem::path(animation).filename().string());
    // A failed ASSERT leaves this function but not the test that called it, which goes on with
    // whatever is loaded.
    for (const std::string kind : {".png", ".plist"})
        ASSERT_TRUE(engine::Files::write(once + kind, engine::Files::read(animation + kind).value()));
    std::string description = engine::Files::read(animation + ".xml").value();
    const std::string loops = R"("loop":true)";
    // Without a match, replace would be given npos and throw. The check also tells when the
    // description spells its loop setting differently, in which case the copy would still loop.
    ASSERT_NE(description.find(loops), std::string::npos);
    description.replace(description.find(loops), loops.size(), R"("loop":false)");
    ASSERT_TRUE(engine::Files::write(once + ".xml", description));
    ASSERT_TRUE(engine::ArmatureLibrary::getInstance()->load(once));
}

// The armatures shown with that caption, each counting the ends of its movement.
std::vector<engine::Armature*> countingEnds(const Driver& game, const std::string& caption, int& ends) {
    // Any onComplete handler already set is replaced. The new one holds a reference to ends, so
    // the caller's counter must live as long as these armatures can finish a movement.
    std::vector<engine::Armature*> found;
    for (auto* armature : game.shown<engine::Armature>()) {
        if (armature->getCaption() != caption) continue;
        found.push_back(armature);
        armature->onComplete = [&ends] { ++ends; };
    }
    return found;
}

// The tournament entry of the further ways to play plays its movement as it was made too, and only darkens while it is
// held: a movement that does not loop ends.
TEST_F(LoggedOut, TheTournamentEntryPlaysItsMovementAsMade) {
    constexpr auto kAnimation = "action/compete/bisaichangdonghua";
    loadWithItsLoopOff(kAnimation);

    // Registering the mediator puts the entry on show, so the altered copy has to be loaded before
    // this.
    appView->registerMediator("PlayTypeActivityMediator");
    int ends = 0;
    const auto entries = countingEnds(game, "bisaichangdonghua", ends);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->getColor(), Colors::White);
    game.wait(3);
    EXPECT_EQ(ends, 1);
    // The library is shared by the whole process; loading the shipped animation again keeps the
    // altered copy out of later tests.
    engine::ArmatureLibrary::getInstance()->load(kAnimation);
}

// Only the invitation in the footer is made to loop, whatever its movement says.
TEST_F(LoggedOut, TheInvitationInTheFooterLoopsWhateverItsMovement) {
    constexpr auto kAnimation = "action/redpacket/hongbaodonghua";
    loadWithItsLoopOff(kAnimation);

    // The footer was already built when the hall was entered, so it has to be updated to make its
    // invitation from the copy just loaded.
    game.shown<FooterMenu>().at(0)->updateMenu();
    int ends = 0;
    ASSERT_EQ(countingEnds(game, "hongbaodonghua", ends).size(), 1u);
    // Its movement lasts three seconds at the speed it plays.
    game.wait(7);
    // Seven seconds hold two full passes of three. Had the copy's own setting been followed, an
    // end would have come after the first.
    EXPECT_EQ(ends, 0);
    engine::ArmatureLibrary::getInstance()->load(kAnimation);
}

TEST_F(InHall, TheSignInButtonShowsTheServersDay) {
    const int today = model<SignModel>().getToday();
    ASSERT_GT(today, 0);
    // The last digit is enough to tell that a day is shown: on the 17th it is the 7.
    EXPECT_TRUE(seesDigit(game, today % 10));
}

TEST_F(InHall, TwoRoomsLeadToTheListAndACellAsksForEntry) {
    Heard entries(EVT_COMMON_ENTER);
    game.tap(kOnlineButton);
    // The tap does not change the scene at once, which is why the room list is waited for next.
    EXPECT_EQ(currentScene(), SCENE::Hall);
    waitFor(SCENE::Room);
    game.expect("1000-50万豆");
    game.tap("5万豆准入");
    EXPECT_EQ(entries.all, std::vector{1302});
}

TEST_F(InHall, ASingleRoomIsEnteredAtOnce) {
    // With one room left in the model there is nothing to choose, so the tap asks for room 1301
    // directly instead of opening the list.
    model<RoomModel>().setListRoomInfo({model<RoomModel>().getRoomInfo(1301)});
    Heard entries(EVT_COMMON_ENTER);
    game.tap(kOnlineButton);
    EXPECT_EQ(entries.all, std::vector{1301});
    EXPECT_EQ(model<OnlineModel>().getPlayType(), PLAY_TYPE::ChangSha);
}

TEST_F(InHall, ALinkCanLeadToAnotherScene) {
    dispatchEvent(NTF_HALL_SCENE_CHANGE, SCENE::Competition);
    waitFor(SCENE::Competition);
    game.wait(1);
    game.expect("比赛场");
    EXPECT_FALSE(game.sees("button/btn_shop.png"));
}

TEST_F(InHall, TheMorePanelKeepsItsMarksOverARebuildAndClosesOnATouchElsewhere) {
    constexpr auto kTasks = "button/btn_task_small.png";
    // The task's num has reached its total, 3 of 3, which is what the red mark on the task button
    // reports.
    model<TaskModel>().updateTaskList({QYTASK{.id = 1, .total = 3, .num = 3}});
    dispatchEvent(NTF_NAVIGATE_UPDATE);
    game.tap("button/btn_more.png");
    // The picture sits two levels below its menu item. Casting to a reference throws if that
    // nesting changes, so a wrong parent cannot pass unnoticed.
    EXPECT_TRUE(dynamic_cast<CommonMenuItem&>(*game.expect(kTasks)->getParent()->getParent()).getRedPointVisible());

    // The touch that closes the panel still reaches the button under it: the panel goes and the
    // host is asked for the feedback page.
    game.tap("button/btn_service.png");
    game.expectGone(kTasks);
    EXPECT_TRUE(hostWasAsked("showFeedback"));
}

// Adds helpers for the turning pictures to the logged-in hall. show fills the panel with web pages
// told apart by the end of their address, and current finds out which one is in front by tapping
// it and reading what the host was asked to open.
struct Carousel : InHall {
    void show(const std::vector<std::string>& pages) {
        std::vector<QYHALLACTIVITY> activities;
        for (const auto& page : pages) {
            activities.push_back({ActivityContentType::WebPage, OuterLinkType::Browser, "https://example.com/" + page});
        }
        panel().updateView(activities);
    }
    // What a tap opens.
    std::string current() {
        // A tap during a slide is refused, so the pictures get half a second to come to rest. Each
        // call therefore also uses up half a second of the time until the next turn.
        game.wait(0.5);
        const auto before = game.host().calls().size();
        game.tap(&panel());
        const auto& calls = game.host().calls();
        // No new call means that the tap opened nothing. Otherwise the part after the last slash
        // is the page, so a call ending in "/b" gives "b".
        return calls.size() == before ? "" : calls.back().substr(calls.back().rfind('/') + 1);
    }
    HallActivityPanel& panel() { return *game.shown<HallActivityPanel>().at(0); }
};

TEST_F(Carousel, TurnsByItselfAndWithASwipe) {
    show({"a", "b", "c"});
    EXPECT_EQ(current(), "a");
    game.wait(5);
    EXPECT_EQ(current(), "b");
    // A drag to the right brings back the previous picture and one to the left the next. The order
    // is a ring: from "a" back to "c", and from "c" on to "a".
    game.drag({100, 400}, {250, 400});
    EXPECT_EQ(current(), "a");
    game.drag({100, 400}, {250, 400});
    EXPECT_EQ(current(), "c");
    game.drag({250, 400}, {100, 400});
    EXPECT_EQ(current(), "a");
}

// A tap while the pictures slide is refused; once they stand, it opens the picture that is now under the finger.
TEST_F(Carousel, ATapWhileItTurnsIsRefused) {
    show({"a", "b"});
    // The turn comes after about five seconds, so a tenth of a second later the slide is under
    // way.
    game.wait(5.1f);
    const auto before = game.host().calls().size();
    // Where the picture that slides in already stands.
    const engine::Rect box = panel().getWorldBox();
    game.tap(Vec2{box.right() - box.width / 6, box.center().y});
    EXPECT_EQ(game.host().calls().size(), before);
    // current waits for the slide to end first, so this also shows that the refused tap did not
    // stop the turn.
    EXPECT_EQ(current(), "b");
}

TEST_F(Carousel, AShorterListStopsTheTurning) {
    show({"a", "b"});
    // The list is emptied about a second before the next turn is due, and the six seconds after it
    // run past that moment.
    game.wait(4);
    show({});
    game.wait(6);
    EXPECT_EQ(current(), "");
    game.expect("activity/bg_hall_activity_default.jpg");

    // A single page has nothing to turn to but must still take a tap. This inner link is answered
    // with the request to update the game.
    panel().updateView({{.contenttype = ActivityContentType::InnerLink, .content = "29"}});
    game.wait(6);
    game.tap(&panel());
    game.expect("您的游戏版本过低，请更新后再来吧");
}

TEST_F(InHall, AnErrorOfAnUnknownCodeTakesTheSpinnerDownAndCanBeClosed) {
    showWaiting();
    dispatchEvent(EVT_COMMON_ERROR, CommonError{-1, "服务器没有回答"});
    game.tap("确 定");
    game.expectGone("服务器没有回答");
}

TEST_F(InHall, AServerThatIsDownTakesTheSpinnerDownAndSaysSoUntilConfirmed) {
    constexpr auto kNoAnswer = "哎呀，网络实在太差啦，多试几次吧！";
    // From here on every request is answered with a reply that is cut off, so the sign-in button's
    // request fails.
    game.sandbox().web().always(sandbox::WebServer::kAnyPath, sandbox::Reply::usual().cut());
    game.tap("button/btn_sign.png");
    game.expect(kNoAnswer);
    EXPECT_FALSE(isWaiting());
    // Climbs from the text towards the root and stops at the node that hangs directly on the error
    // layer; running out of parents leaves null.
    const auto* node = game.find(kNoAnswer);
    while (node && node->getParent() != appView->getLayer(LAYER::Errors)) node = node->getParent();
    EXPECT_NE(node, nullptr) << "not on the error layer";
    game.back();
    // Gives a closing dialog time to go, so that finding the text afterwards means the back key
    // did not close it.
    game.wait(0.5f);
    game.expect(kNoAnswer);
    game.tap("确 定");
    game.expectGone(kNoAnswer);
}

TEST_F(InHall, TooFewBeansLeadToTheShopInTheHallAndToAQuickPurchaseElsewhere) {
    Heard purchases(NTF_CURRENCY_LACK_BUY);
    dispatchEvent(NTF_MATCH_TABLE_ERROR, MatchTableError::MoneyNotEnough);
    game.expect("前往商店");
    EXPECT_TRUE(purchases.all.empty());

    // Outside the hall the same error offers a purchase right away. A count of one also confirms
    // that the hall's dialog had not sent one.
    changeScene(SCENE::Privy);
    dispatchEvent(NTF_MATCH_TABLE_ERROR, MatchTableError::MoneyNotEnough);
    ASSERT_EQ(purchases.all.size(), 1u);
    EXPECT_EQ(purchases.all[0].goods, GoodsName::Beans5);
}

}  // namespace

// The version text stands a quarter up the right edge, less 62 units; the red mark on the footer's last button comes
// close to its last line there, but paints none of the text's pixels.
TEST(Footer, TheVersionTextKeepsClearOfTheRedMarkOnMoreAtEveryShape) {
    for (const engine::Size size : {engine::Size{1280, 720}, {1024, 768}, {1560, 720}}) {
        Driver game{{.size = size, .server = Driver::Server::Sandbox}};
        game.enterHall();
        engine::Node* version = game.expect(std::string(CLIENT_VERSION) + "版");
        const engine::Rect box = version->getWorldBox();
        EXPECT_NEAR(box.right(), size.width - 10 * WindowUtil::scaleX, 0.5f) << size.width << "x" << size.height;
        // At a height of 720 and a scaleY of 1 the centre belongs at 180 - 62 = 118.
        EXPECT_NEAR(box.center().y, size.height / 4 - 62 * WindowUtil::scaleY, 0.5f)
            << size.width << "x" << size.height;

        const engine::Rect more = game.expect("button/btn_more.png")->getWorldBox();
        std::vector<engine::Node*> marks;
        for (engine::Node* node : game.shownNodes()) {
            // Other buttons can carry the same red mark, so just the one that overlaps this button
            // is taken.
            if (node->getCaption() == "bg/bg_red_circle.png" && node->getWorldBox().intersects(more))
                marks.push_back(node);
        }
        ASSERT_EQ(marks.size(), 1u) << size.width << "x" << size.height;

        // What each paints is where the picture changes when it alone is hidden.
        const auto painted = [&](engine::Node& node) {
            const auto shown = game.picture();
            // The node is shown again before the result is returned, so that measuring one does
            // not affect the other. No wait stands between the two pictures, since anything that
            // moved would count as painted.
            node.setVisible(false);
            const auto hidden = game.picture();
            node.setVisible(true);
            std::vector<bool> changed(shown->pixels.size());
            for (std::size_t i = 0; i < changed.size(); ++i) changed[i] = shown->pixels[i] != hidden->pixels[i];
            return changed;
        };
        const std::vector<bool> text = painted(*version), mark = painted(*marks[0]);
        int shared = 0, ofText = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            ofText += text[i];
            shared += text[i] && mark[i];
        }
        // Text that was not drawn at all would share no pixels either, so the zero below means
        // something only together with this.
        EXPECT_GT(ofText, 0) << size.width << "x" << size.height;
        EXPECT_EQ(shared, 0) << size.width << "x" << size.height;
    }
}

// The bar of further ways to play slides up over the footer; while it is up, a tap on a footer button beside the bar's
// own buttons reaches neither the footer nor the bar's buttons.
TEST_F(InHall, TheBarOfFurtherWaysToPlayCoversTheFooterForTaps) {
    appView->removeMediator("CSPlayTypeLayerMediator");
    appView->registerMediator("PlayTypeActivityMediator");
    // The footer's button right of the middle one.
    const Vec2 footerButton{windowSize().width / 2 + 387 * WindowUtil::scaleFit, 60 * WindowUtil::scaleFit};
    Heard<MENU> menus(NTF_MENU_CLICK);
    // First proves that this point does hit a footer button. What it opened is then closed and the
    // list emptied before the bar comes up.
    game.tap(footerButton);
    ASSERT_EQ(menus.all.size(), 1u) << "nothing to tap there";
    game.back();
    menus.all.clear();
    game.tap("button/btn_more_playtype.png");
    game.wait(1);
    game.tap(footerButton);
    game.wait(0.5);
    game.tap("button/btn_offline_small.png");
    // The second tap on the footer's point left no entry between opening the bar and using the
    // bar's own button, which also shows that the bar still takes taps.
    EXPECT_EQ(menus.all, (std::vector{MENU::MorePlayTypes, MENU::PlayOffline}));
}
