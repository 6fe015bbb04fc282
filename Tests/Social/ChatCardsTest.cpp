/*
 * Plays the chat and loudspeaker cards and the thrown props through a Driver that has no server
 * behind it. The fixture enters the hall and leaves ChatMediator to answer; the tests then send it
 * notifications or tap and type on the screen. Results are read from the shown dialog, from
 * ChatModel and from the events a Heard gathers, so each Heard is made before the dispatch it
 * listens for. Time passes through game.wait, on which the card swap and the flights of the props
 * depend.
 */
#include <gtest/gtest.h>

#include "App/Config/ChatTables.h"
#include "App/Model/UserModel.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Social/Chat/ChatHornDialog.h"
#include "Social/Chat/InteractiveAction.h"
#include "Social/Model/ChatModel.h"
#include "Tests/Support/Heard.h"
#include "Tools/Drive/Driver.h"

namespace {

// The chat mediator as a table has it. The hall's own loudspeaker mediator would also answer the count button.
struct ChatCards : testing::Test {
    ChatCards() {
        game.enterHall();
        model<OnlineModel>().setPlayType(PLAY_TYPE::ChangSha);
        appView->removeMediator("HornMediator");
        appView->registerMediator("ChatMediator");
    }

    void open() {
        dispatchEvent(NTF_SHOW_CHAT_DIALOG);
        game.wait(0.1);
    }
    bool isOpen() const { return !game.shown<ChatHornDialog>().empty(); }

    // Members are built before the constructor's body runs, so the game already exists when that
    // body enters the hall.
    Driver game{{.server = Driver::Server::None}};
};

// The sheets are large and slow to decode: a table whose pictures fill the cache still opens the cards without them.
TEST_F(ChatCards, HoldTheExpressionSheetsUntilTheTableGoes) {
    auto& cache = *engine::ImageCache::getInstance();
    // Loads still under way must end first, or they could blur the count of sheets decoded on use.
    engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
    game.wait(0.1f);
    const auto sheetsDecodedOnUse = [&] {
        // Drops what nobody holds. Otherwise a sheet the mediator had let go could still be found
        // in the cache, and the count after its removal would stay 0 instead of 2.
        cache.removeUnused();
        const int before = cache.counts().decodedOnUse;
        for (const auto& sheet : ChatHornDialog::expressionSheets()) EXPECT_NE(cache.find(sheet), nullptr);
        return cache.counts().decodedOnUse - before;
    };
    EXPECT_EQ(sheetsDecodedOnUse(), 0);
    appView->removeMediator("ChatMediator");
    EXPECT_EQ(sheetsDecodedOnUse(), 2);
}

TEST_F(ChatCards, KeepWhatWasTypedCopyAHistoryLineAndSwapOnce) {
    // With the game running, the loudspeaker card's count swaps the cards; in the next test, where
    // no process is set, the same click offers to buy.
    currentGameModel().setProcess(PROCESS::Start);
    open();
    game.tap("请输入聊天信息...");
    game.type("还没发");
    dispatchEvent(NTF_REMOVE_CHAT_DIALOG);
    open();
    EXPECT_TRUE(game.sees("还没发"));

    model<ChatModel>().addChatRecord({1, "湘妹子", "快点出牌"});
    model<ChatModel>().addChatRecord({model<UserModel>().getMyUserId(), "我", "来了"});
    game.tap("txt/txt_chat_record_brown.png");
    // World y grows upwards, so the later record has the smaller y.
    EXPECT_LT(game.expect("来了")->getWorldBox().y, game.expect("快点出牌")->getWorldBox().y) << "newest at the bottom";
    game.tap("快点出牌");
    EXPECT_EQ(model<ChatModel>().getLastInput(), "快点出牌");
    EXPECT_TRUE(isOpen()) << "a copied line is not sent";

    Heard buy(NTF_BUY_PROP);
    dispatchEvent(NTF_MENU_HORN_CLICK, HORN_MENU::ChatCard);
    // Sent with no wait after the first, so it falls within the swap and must be ignored.
    dispatchEvent(NTF_MENU_HORN_CLICK, HORN_MENU::ChatCard);
    game.back();
    game.wait(1);
    EXPECT_TRUE(isOpen()) << "the back key waits for the swap";
    EXPECT_TRUE(game.sees("请输入全服广播信息..."));
    EXPECT_FALSE(game.sees("txt/txt_chat_record_brown.png")) << "a second tap during the swap swapped back";
    dispatchEvent(NTF_MENU_HORN_CLICK, HORN_MENU::HornCard);
    game.wait(1);
    EXPECT_TRUE(buy.all.empty()) << "once the game runs, the loudspeaker card's count swaps back";

    game.tap("发  送");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(model<ChatModel>().getLastInput(), "");
}

TEST_F(ChatCards, BeforeTheGameTheLoudspeakerCountOffersToBuy) {
    open();
    Heard buy(NTF_BUY_PROP);
    dispatchEvent(NTF_MENU_HORN_CLICK, HORN_MENU::HornCard);
    ASSERT_EQ(buy.all.size(), 1u);
    EXPECT_EQ(buy.all[0], PropId::Horn);
}

TEST_F(ChatCards, ThrownPropsFlyOneAfterAnotherAndAreGoneFourSecondsAfterTheLast) {
    const auto throws = make<InteractiveAction>();
    appView->getLayer(LAYER::TableParts)->add(throws);
    throws->runExpAction({640, 100}, {640, 600}, config::kFirstInteractExp, 3);
    game.wait(0.1);
    EXPECT_EQ(throws->getChildCount(), 1u);
    game.wait(0.4);
    EXPECT_EQ(throws->getChildCount(), 3u);
    game.wait(3.5);
    // About 4.0 s have passed since the start: the first prop is gone, the two thrown after it
    // still fly. At 4.5 s the emptied action has left its layer too.
    EXPECT_EQ(throws->getChildCount(), 2u) << "a kiss is over 3.95 s after it was thrown";
    EXPECT_NE(throws->getParent(), nullptr);
    game.wait(0.5);
    EXPECT_EQ(throws->getParent(), nullptr);
}

}  // namespace
