/*
 * Plays mails, the invitation code, the loudspeaker and the table chat from the screen to the
 * sandbox server and back. The fixture enters the hall with a fresh Driver for each test, so mails
 * claimed or deleted in one do not affect another. Most steps dispatch the event that opens a
 * dialog, tap by the visible text and then expect a message. The outcome is also read from the
 * models or from the sandbox's own world, which shows what really reached the server.
 */
#include <gtest/gtest.h>

#include "App/Model/UserModel.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/InvitedEvents.h"
#include "Shared/Events/MailEvents.h"
#include "Shop/Model/PropModel.h"
#include "Social/Chat/ChatDialog.h"
#include "Social/Mail/MailListCell.h"
#include "Social/Mail/MailListDialog.h"
#include "Social/Model/HornModel.h"
#include "Tests/Support/Heard.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

struct SocialJourney : testing::Test {
    SocialJourney() { game.enterHall(); }

    static Money beans() { return model<UserModel>().getMyGameInfo().money; }

    Driver game{{.server = Driver::Server::Sandbox}};
};

TEST(MailOrder, UnreadThenUnclaimedThenTheRestEachNewestFirst) {
    // The one-digit dates also serve as the mails' names in the resulting order.
    const auto mail = [](const char* date, int status, bool hasProps = false) {
        return QYMAIL{.status = MAIL_STATUS{status}, .hasattach = hasProps, .senddate = date};
    };
    std::string order;
    for (const QYMAIL& sorted :
         sortMailList({mail("4", 1), mail("0", 0, true), mail("5", 2), mail("3", 1, true), mail("2", 0)})) {
        order += sorted.senddate;
    }
    // Unread 2 and 0 come first, newest before oldest, though 0 has an attachment; then 3, read
    // but unclaimed, then 4. Mail 5, with status 2, is left out.
    EXPECT_EQ(order, "2034");
}

TEST_F(SocialJourney, AMailIsClaimedThenSwipedAway) {
    const Money before = beans();
    dispatchEvent(EVT_MAIL_UPDATE_LIST);
    game.tap("欢迎来到长沙麻将");
    game.tap("领取奖励");
    game.expect("已领取");
    EXPECT_EQ(beans(), before + 3000);

    game.wait(6);
    game.tap("button/btn_x.png");
    game.expect("已查看");
    game.wait(1);
    const Vec2 row = game.expect("新手指南")->getWorldBox().center() + Vec2{250, 0};
    // Dragging 100 to the left slides the row open. Its delete button then lies at the same
    // height, which is why the row's y is kept for the tap.
    game.drag(row, row - Vec2{100, 0});
    game.wait(1);
    game.tap(Vec2{1045, row.y});
    game.tap("确 定");
    game.expect("删除成功");
    EXPECT_FALSE(game.sees("新手指南"));
    EXPECT_EQ(game.shown<MailListCell>().size(), 2u);
}

// A row is wider than the list that shows it: neither its card nor its delete button, waiting at its end or slid
// open, may show at the list's right edge, where the sheet behind the list goes on.
TEST_F(SocialJourney, MailRowsEndInsideTheList) {
    dispatchEvent(EVT_MAIL_UPDATE_LIST);
    game.expect("新手指南");
    game.wait(1);
    const auto lists = game.shown<engine::TableView>();
    ASSERT_EQ(lists.size(), 1u);
    // The list's right edge is the boundary; the rows' own boxes reach beyond it.
    const int edge = static_cast<int>(lists[0]->getWorldBox().right());
    const auto expectSheetAtTheEdge = [&](const std::string& state) {
        const auto picture = game.picture();
        const auto rows = game.shown<MailListCell>();
        ASSERT_EQ(rows.size(), 3u);
        for (const MailListCell* row : rows) {
            const int y = static_cast<int>(row->getWorldBox().center().y);
            // Compares the pixels just within and just beyond the edge at each row's middle. A
            // card or button drawn up to the edge would differ from the sheet by more than the 8
            // allowed per channel.
            const engine::Color inside = picture->colorAt(edge - 1, y);
            const engine::Color outside = picture->colorAt(edge + 1, y);
            for (const auto channel : {&engine::Color::r, &engine::Color::g, &engine::Color::b}) {
                EXPECT_NEAR(inside.*channel, outside.*channel, 8) << state << ", row at " << y;
            }
        }
    };
    expectSheetAtTheEdge("closed");

    const Vec2 row = game.expect("比赛场天天开赛")->getWorldBox().center() + Vec2{250, 0};
    game.drag(row, row - Vec2{100, 0});
    game.wait(1);
    game.expect("button/btn_red_del.png");
    expectSheetAtTheEdge("open");
}

// A mail's link that is not Base64 leads nowhere, even where it would decode once its stray characters were skipped.
TEST_F(SocialJourney, AMailLinkThatDoesNotDecodeLeadsNowhere) {
    Heard links(EVT_INNER_LINK);
    dispatchEvent(EVT_MAIL_UPDATE_LIST);
    game.expect("比赛场天天开赛");
    {
        auto world = game.sandbox().world();
        (*world->me().notes["mails"].find("id", "2"))["extra"] = "CBsQ*ABgA";
        // Marks the mails as changed: the model replaces those it holds only for a new version,
        // and would otherwise keep the old link.
        world->me().notes["mailChanges"] += 1;
    }
    // Closes the list so that the next dispatch opens it again with the edited mail.
    game.tap("button/btn_x.png");
    dispatchEvent(EVT_MAIL_UPDATE_LIST);
    game.tap("比赛场天天开赛");
    game.tap("去比赛");
    game.expect("您的游戏版本过低，请更新后再来吧");
    EXPECT_TRUE(links.all.empty());
}

TEST_F(SocialJourney, ANewPlayerIsAskedForACodeOfUpToTenDigits) {
    model<UserModel>().resetMyGameRecord();
    dispatchEvent(EVT_INVITED_INFO);
    game.tap("请填写邀请码");
    // The code is 2^32 + 3, so one cut to 32 bits would reach the server as 3.
    game.type("4294967299\n");
    game.tap("确 认");
    game.expectGone("温馨提示");
    EXPECT_EQ(game.sandbox().world()->me().notes["inviter"].number(), 4294967299);
    EXPECT_FALSE(game.sees("icon/icon_recommend_input.png"));
}

TEST_F(SocialJourney, AnOwnLoudspeakerLineCostsOneAndStartsTheWait) {
    // Lines can be sent only once the socket has logged in.
    game.waitUntil([] { return model<HornModel>().isBroadable(); }, "the socket login");
    const int before = model<PropModel>().getPropNum(PropId::Horn);
    const auto send = [this] {
        game.tap("请输入全服广播信息...");
        game.type("hi\n");
        game.tap("发  送");
    };
    game.tap("bg/bg_horn_line_hall.png");
    send();
    game.expect("消息发送成功");
    // Sent right after the first, this line falls within the wait. It must neither reach the
    // server nor cost a loudspeaker, hence one request and a count lower by one.
    send();
    game.expect("喇叭使用过于频繁，5秒后再发吧！");
    EXPECT_EQ(model<PropModel>().getPropNum(PropId::Horn), before - 1);
    EXPECT_EQ(game.sandbox().game().received<REQUseHorn>(MsgId::REQUseHorn).size(), 1u);
    EXPECT_TRUE(model<HornModel>().getCachedHorn().empty()) << "the broadcast of an own line is dropped";
}

TEST_F(SocialJourney, ChatWaitsForTheTablesOwnGameAndForThePause) {
    model<OnlineModel>().setPlayType(PLAY_TYPE::TwoPlayer);
    appView->registerMediator("ChatMediator");
    // Updating the edit box must do no harm while no card is open to take the text.
    dispatchEvent(NTF_UPDATE_CHAT_EDIT_BOX, std::string("no cards are open"));
    dispatchEvent(EVT_SEND_CHAT_INFO, QYCHATINFO{.chatId = 100});
    game.expect("游戏还没有开始，发表情别人也看不到哦");

    currentGameModel().setProcess(PROCESS::Deal);
    dispatchEvent(NTF_SHOW_CHAT_DIALOG);
    // Tapping a phrase sends it and closes the dialog, which starts the pause that refuses the
    // next message.
    game.tap("今天真高兴");
    EXPECT_TRUE(game.shown<ChatDialog>().empty());
    dispatchEvent(EVT_SEND_CHAT_INFO, QYCHATINFO{.chatId = 1});
    game.expect("聊天过于频繁请5秒后再试");

    // The action's text is empty, so the phrase shown has to be found from its numbers.
    dispatchEvent(NTF_SHOW_CHAT_ACTION, ChatAction{1, 2, ""});
    game.expect("快点出牌");
}

}  // namespace
