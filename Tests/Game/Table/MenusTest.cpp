/*
 * Taps through the buttons around a table and checks which menu clicks they send, what they open
 * and when they rest. Most tests read `clicks`, which gathers every click of a test in order, so
 * comparing the whole list also proves that no tap sent an extra one. Online and offline tables
 * differ by the mediator handed to WholeTable, and the offline one leaves out the served features.
 * Other tests send notices and check that only the right part of the screen reacts.
 */
#include <algorithm>

#include "App/Model/UserModel.h"
#include "ChangSha/Mediator/CSOfflineGameMediator.h"
#include "ChangSha/Model/CSOfflineModel.h"
#include "Game/Mediator/TrusteeshipComponent.h"
#include "Game/Model/GameModelBase.h"
#include "Game/View/Menus/TableMenu.h"
#include "Game/View/Overlays/GrabRedBagLayer.h"
#include "Hall/PlayerCard/UserInfoDialog.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Tests/Game/Table/TableFixture.h"
#include "UI/Dialogs/BaseDialog.h"

namespace {

constexpr auto kTab = "btn_function_arrow";

struct TableMenus : TableFixture {
    // Listening starts when the fixture is built, before a test makes its table, so no click is
    // missed.
    std::vector<MENU>& clicks = heard(NTF_MENU_CLICK);
};

TEST_F(TableMenus, ChatRestsForFiveSecondsAfterTheLastMessage) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    dispatchEvent(NTF_CHAT_MENU_UNABLE);
    game.wait(3);
    dispatchEvent(NTF_CHAT_MENU_UNABLE);
    // Seven seconds have passed since the first message but only four since the second, so the
    // rest must have started anew. The further 1.1 seconds bring it to 5.1.
    game.wait(4);
    game.tap("btn_chat");
    game.expect("10秒钟可发送一次，休息一下吧~");
    EXPECT_TRUE(clicks.empty());
    game.wait(1.1f);
    game.tap("btn_chat");
    EXPECT_EQ(clicks, std::vector{MENU::Chat});
}

TEST_F(TableMenus, TheFunctionMenuClosesWithoutLeavingTheTableAndOpensAgain) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    game.tap(kTab);
    game.drag({1100, 100}, {600, 100});
    ASSERT_TRUE(table->functionMenu());
    // The open menu takes this back for itself and sends no click. Only the later one, with the
    // menu closed, asks to leave the table.
    game.back();
    EXPECT_FALSE(table->functionMenu());

    game.tap(kTab);
    ASSERT_TRUE(table->functionMenu());
    game.tap(Vec2{600, 400});
    EXPECT_FALSE(table->functionMenu());
    EXPECT_TRUE(clicks.empty());
    game.back();
    EXPECT_EQ(clicks, std::vector{MENU::Back});
}

TEST_F(TableMenus, TheOfflineFunctionMenuLeadsToTheSettingsAndTheRules) {
    WholeTable table(game, PLAY_TYPE::ChangSha, make<CSOfflineGameMediator>());
    for (const auto* button : {"btn_function_setting", "btn_function_times_value"}) {
        game.tap(kTab);
        EXPECT_FALSE(game.sees("btn_func_trusteeship"));
        game.tap(button);
        game.wait(1);
        EXPECT_FALSE(table->functionMenu());
        ASSERT_EQ(game.shown<BaseDialog>().size(), 1u) << button;
        // The dialog has to be gone before the next round, which expects to find exactly one.
        game.back();
        game.wait(1);
    }
    EXPECT_EQ(clicks, (std::vector{MENU::Settings, MENU::PlayingMethod}));
}

TEST_F(TableMenus, TrusteeshipCanBeAddedToTheChangShaTableAndEndsWithIt) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    auto* trusteeship = table->addComponent<TrusteeshipComponent>();
    game.tap(kTab);
    game.tap("btn_func_trusteeship");
    // Until it is enabled the button sends nothing and the menu stays open, so the same button can
    // be tapped again without the arrow.
    EXPECT_TRUE(clicks.empty());
    trusteeship->onTrusteeshipEnable(true);
    game.tap("btn_func_trusteeship");

    table.offer({{OPT_TYPE::Pong, {0}}});
    table.state().setTrusteeship(true);
    // Taking over must clear what the player could still answer: both the open function menu and
    // the offered pong go.
    dispatchEvent(NTF_UPDATE_TRUSTEESHIP);
    EXPECT_FALSE(table->functionMenu());
    EXPECT_FALSE(game.sees("btn_pong"));
    // A touch beside the label must do nothing, as the list of clicks below shows.
    game.tap(Vec2{640, 200});
    game.tap("点 击 取 消 托 管");
    EXPECT_EQ(clicks, (std::vector{MENU::Trusteeship, MENU::CancelTrusteeship}));

    appView->removeMediator(table->getName());
    game.step();
    // A notice that comes after the table is removed must not bring any part back.
    dispatchEvent(NTF_UPDATE_TRUSTEESHIP);
    EXPECT_EQ(appView->getLayer(LAYER::TableParts)->getChildCount(), 0);
}

TEST_F(TableMenus, TheMoreRowHoldsWhatIsShownAndQueuesNewsWhileClosed) {
    WholeTable table(game, PLAY_TYPE::RoreDi);
    table->menu().hiddenBet("一");
    table->menu().hiddenMammon("二");
    // News appears one piece at a time: the second waits until the first has gone, between three
    // and four seconds in.
    game.wait(3);
    EXPECT_TRUE(game.sees("[rez]一") && !game.sees("[拜财神]二"));
    game.wait(1);
    EXPECT_TRUE(!game.sees("[rez]一") && game.sees("[拜财神]二"));

    table->menu().setMenuVisible(MENU::GuessCards, true);
    game.tap("btn_minigame");
    EXPECT_EQ(placeOf("btn_task_game").x - placeOf("btn_guesscard").x, 97);
    // With the row open, one tap outside it both closes the row and still reaches the chat button.
    game.tap("btn_chat");
    game.expectGone("btn_task_game");
    EXPECT_EQ(clicks, std::vector{MENU::Chat});

    // With its last entry hidden, the button that opens the row goes as well.
    for (const MENU entry : {MENU::Bet, MENU::GuessCards, MENU::Tasks}) table->menu().setMenuVisible(entry, false);
    EXPECT_FALSE(game.sees("btn_minigame"));
}

// The guessing entry stands 75 above the tasks button in the Changsha table's column, and the tasks button's red
// dot reaches up beside its lower left corner.
TEST(ChangShaTableColumn, TheGuessingEntryStaysClearOfTheTasksRedDot) {
    for (const engine::Size size : {engine::Size{1280, 720}, engine::Size{1024, 768}}) {
        // Each screen size needs a Driver of its own, so this test does without the fixture.
        Driver game(Driver::Options{.size = size});
        game.enterEmptyScene();
        WholeTable table(game, PLAY_TYPE::ChangSha);
        table->menu().setMenuVisible(MENU::GuessCards, true);
        table->menu().updateGuessFreeTip(true);
        table->menu().updateTaskRedFlag(true);
        game.step();

        const Node* tasks = game.find("button/btn_task_game.png");
        const Node* guess = game.find("icon/icon_guess_card.png");
        ASSERT_TRUE(tasks && guess);
        const auto dots = game.shownNodes();
        // The picture's name does not tell whose dot it is, so the one overlapping the tasks
        // button is taken.
        const auto dot = std::ranges::find_if(dots, [&](const Node* node) {
            return node->getCaption() == "bg/bg_red_circle.png" && node->getWorldBox().intersects(tasks->getWorldBox());
        });
        ASSERT_NE(dot, dots.end()) << "the tasks button shows its red dot";
        EXPECT_FALSE(guess->getWorldBox().intersects((*dot)->getWorldBox())) << size.width << "x" << size.height;
        EXPECT_FALSE(guess->getWorldBox().intersects(tasks->getWorldBox())) << size.width << "x" << size.height;
    }
}

TEST_F(TableMenus, TheOfflineStartButtonShowsBetweenHands) {
    WholeTable table(game, PLAY_TYPE::ChangSha, make<CSOfflineGameMediator>());
    game.step();  // the table shows once its pictures are in
    EXPECT_TRUE(game.sees("开始游戏"));
    EXPECT_FALSE(game.sees("btn_chat"));
    table.step(PROCESS::Start);
    EXPECT_FALSE(game.sees("开始游戏"));
    EXPECT_TRUE(model<CSOfflineModel>().isGameStarted());
    dispatchEvent(NTF_REMOVE_RESULT);
    // Removing the result both brings the button back and marks the game as not started, ready for
    // the next hand.
    EXPECT_TRUE(game.sees("开始游戏"));
    EXPECT_FALSE(model<CSOfflineModel>().isGameStarted());
}

// A table against robots has no buttons for the chat, the tasks or the lottery, and their news changes nothing there.
TEST_F(TableMenus, TheOfflineTableHasNoButtonsOfTheServedFeaturesAndIgnoresTheirNews) {
    WholeTable table(game, PLAY_TYPE::ChangSha, make<CSOfflineGameMediator>());
    game.step();
    TableMenu& menu = table->menu();
    for (const MENU entry : {MENU::Chat, MENU::Tasks, MENU::Bet}) {
        menu.setMenuVisible(entry, true);
        // Asking for an entry to be visible must not create it here, and the calls below have to
        // cope with its absence.
        EXPECT_EQ(menu.getMenuItem<Node>(entry), nullptr);
    }
    dispatchEvent(NTF_CHAT_MENU_UNABLE);
    menu.updateTaskRedFlag(true);
    menu.updateBetRedFlag(true);
    menu.updateBetButton();
    menu.hiddenBet("获得5000豆");
    game.wait(1);
    for (const auto* shown : {"btn_chat", "btn_task_game", "bg_red_circle", "获得5000豆"}) {
        EXPECT_FALSE(game.sees(shown)) << shown;
    }
    EXPECT_TRUE(game.sees("开始游戏"));
}

TEST_F(TableMenus, AnOpenPlayerCardFollowsOnlyItsOwnPlayersCharm) {
    WholeTable table(game, PLAY_TYPE::RoreDi);
    auto& users = model<UserModel>();
    table->userInfo().show(
        LAYER::Dialogs, make<UserInfoDialog>(users.getDisplayedInfo(kOfflineUserId), false, std::vector<QYPROPINFO>()));
    // It shows once its pictures are in.
    game.step();
    for (const auto& [user, charm] : {std::pair{kOfflineUserId, 731}, {kOfflineUserId + 1, 842}}) {
        // The notice carries only the player's id, so the new charm must be in the model before it
        // is sent. The second player's 842 must leave the open card at 731.
        users.updateInfoCharm(user, charm);
        dispatchEvent(NTF_CHARM_CHAGE, user);
    }
    EXPECT_TRUE(game.sees("731"));
    EXPECT_FALSE(game.sees("842"));
}

TEST_F(TableMenus, ARedBagIsGrabbedByItsWholeId) {
    // The id needs 33 bits: cut to 32 it would become 0x80000001 and no longer match.
    constexpr RedBagId kId = 0x1'8000'0001;
    const auto& grabs = heard(EVT_GRAB_TABLE_REDBAG);
    appView->getLayer(LAYER::OverDialogs)->add(make<GrabRedBagLayer>())->addNewRedBag(kId);
    const auto bags = game.shown<RedBagBtn>();
    ASSERT_GE(bags.size(), 10u);
    // min needs at least one element, which the check above ensures.
    game.tap(std::ranges::min(bags, {}, [](Node* bag) { return std::abs(bag->getY() - 400); }));
    EXPECT_EQ(grabs, std::vector{kId});
    game.wait(6);
    EXPECT_TRUE(game.shown<RedBagBtn>().empty());
}

}  // namespace
