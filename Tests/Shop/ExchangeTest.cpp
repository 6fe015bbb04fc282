/*
 * Drives the exchange centre and its order dialogs through simulated taps and typing against a
 * sandbox server, then compares what is on screen, what was requested and what the player holds.
 * Tests enter the hall first, because the exchange events are dispatched into a running game.
 * Answers are scripted before the step that asks for them; where none is scripted, the sandbox's
 * world answers and changes its own player. Expected balances are therefore plain arithmetic on
 * the starting props.
 */
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Widgets/EditBox.h"
#include "Shared/Events/ExchangeEvents.h"
#include "Shop/Exchange/ExchangeInfoNode.h"
#include "Tests/Shop/ShopFixture.h"
#include "UI/Widgets/MoneyBar.h"

namespace {

constexpr auto kRecords = "/ticket/exchange/record";

class ExchangeTest : public ShopFixture {
protected:
    // Enters the hall by itself, so a test must change the newcomer's props before calling this
    // and script the first answers of the tab as well.
    void open(ExchangeTab tab = ExchangeTab::Goods) {
        enterHall();
        dispatchEvent(NTF_EXCHANGE_CENTER_CREATE, tab);
    }
    // Edits the box shown last. The 18 backspaces erase whatever an earlier call left, as the
    // longest amount typed in these tests has 18 digits; with fewer, old digits would stay in
    // front of the new ones. The closing newline ends the input.
    void enter(const std::string& text) {
        game.wait(0.5f);
        game.tap(game.shown<engine::EditBox>().back());
        game.type(std::string(18, '\b') + text + "\n");
    }
    // Every row of the page is a copy of one order, so the rows share the id E9 and the page
    // number can be read from their name. The total stays at 3 pages, which leaves a next page
    // after 1 and 2.
    void scriptRecords(int page, int rows, int status) {
        const Json order{
            {"type", 1}, {"status", status}, {"orderid", "E9"}, {"name", "第" + std::to_string(page) + "页"}};
        succeedWith(kRecords, {{"page", page}, {"totalpage", 3}, {"records", Json::array(Json::Array(rows, order))}});
    }
};

// At 100 beans a ticket, the 10 tickets offer 1000 beans; entering 7 lowers the offer to 700 and
// leaves 3 tickets. Those 3 cannot pay for the goods at 100 tickets, hence the refusal that
// follows.
TEST_F(ExchangeTest, TicketsBecomeBeansAndAnOrder) {
    game.sandbox().world()->newcomer.props[PropId::Ticket] = 10;
    open();
    const Money before = beans();
    for (const auto* nick : {"湘江夜雨", "辣妹子"}) game.expect(nick);
    game.tap("1券=100游戏豆");
    game.expect("可兑换1000游戏豆。");
    enter("7");
    game.expect("可兑换700游戏豆。");
    game.tap("确认兑换");
    EXPECT_EQ(sent("/ticket/money/deliver").number("num"), 7);
    EXPECT_EQ(held(PropId::Ticket), 3);
    EXPECT_EQ(beans(), before + 700);
    game.tap("确 认");

    game.tap("100券");
    game.tap("确 认");
    game.expect("奖券不足");
    game.back();

    game.tap("兑换记录");
    game.expect("已到账");
    EXPECT_EQ(sent(kRecords).number("page"), 1);
    EXPECT_TRUE(game.shown<ExchangeInfoNode>().empty());
}

// An exchange whose answer is lost may still have been made, and the centre then shows what the server holds, so that
// the player is not led to exchange twice.
TEST_F(ExchangeTest, AnExchangeWhoseAnswerIsLostShowsWhatTheServerHolds) {
    game.sandbox().world()->newcomer.props[PropId::Ticket] = 10;
    open();
    // The request reaches the sandbox and is carried out there, but its answer is cut off.
    web().script("/ticket/money/deliver", {Reply::usual().cut()});
    game.tap("1券=100游戏豆");
    game.tap("确认兑换");
    game.expect("哎呀，网络实在太差啦，多试几次吧！");
    const auto me = [this] { return game.sandbox().world()->me(); };
    // Proves that the exchange was made on the server; without this the wait below could be met by
    // balances that never changed.
    ASSERT_LT(me().props.at(PropId::Ticket), 10);
    game.waitUntil(
        [&] {
            return held(PropId::Ticket) == me().props.at(PropId::Ticket) && beans() == static_cast<Money>(me().money);
        },
        "the balances", 5);
    // The models may be right while the bar still shows old numbers, so the labels' text is
    // checked too: the new ticket count is there and the old 10 is gone.
    std::vector<std::string> shown;
    for (const auto* bar : game.shown<MoneyInfo>()) {
        for (const auto& child : bar->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) shown.push_back(label->getText());
        }
    }
    EXPECT_THAT(shown, testing::Contains(std::to_string(me().props.at(PropId::Ticket))));
    EXPECT_THAT(shown, testing::Not(testing::Contains("10")));
    EXPECT_FALSE(isWaiting());
}

// The 5,000,000,000 beans at 1000 each give 5,000,000,000,000, far beyond 32 bits, and must be
// shown in full.
TEST_F(ExchangeTest, LargeAmountsNeverWrap) {
    enterHall();
    model<UserModel>().updateMyMoney(5'000'000'000);
    dispatchEvent(NTF_EXCHANGE_DIALOG, {.type = ExchangeGoodsType::PropForBeans,
                                        .goodsName = "票",
                                        .goodsId = "g",
                                        .priceValue = 1000,
                                        .extra = 0.1f});
    game.expect("可兑换5000000000000票");
    // 2147483648 is one more than a signed 32-bit number holds, and 4294967297 would wrap to 1.
    // Both are below the balance of 5,000,000,000, so a shortage of beans cannot explain their
    // refusal. The last amount times 1000 exceeds 64 bits.
    for (const auto* amount : {"0", "2147483648", "4294967297", "999999999999999999"}) {
        enter(amount);
        game.tap("确认兑换");
        game.expect("输入有误，请重新输入！");
        // The message has to vanish before the next amount, or the next round would be satisfied
        // by the old one.
        game.expectGone("输入有误");
    }
    EXPECT_EQ(web().count("/ticket/dou2prop/deliver"), 0u);

    model<UserModel>().updateMyMoney(5);
    succeedWith("/ticket/dou2prop/deliver", {{"type", 6}, {"ticket", 7}, {"name", "票"}});
    // 7 at 1000 each makes 7000, and the extra of 0.1 adds 700. The client knows of 5 beans here,
    // so spending 7 must end at 0 and not at a huge unsigned number.
    enter("7");
    game.expect("可兑换7000票，兑换多送700票。");
    game.tap("确认兑换");
    game.expect("恭喜成功兑换“票”");
    EXPECT_EQ(beans(), 0u);
    EXPECT_EQ(held(PropId::Ticket), 1500);
}

// The order dialogs' ribbon is as wide as their title and a margin, whatever the title's length, over a fixed cloud.
TEST_F(ExchangeTest, TheOrderDialogsTitlePlateFollowsTheirTitle) {
    enterHall();
    for (const int priceType : {1, 0}) {
        for (const auto* name : {"豆", "十元话费充值卡礼包"}) {
            dispatchEvent(NTF_EXCHANGE_DIALOG, {.goodsName = name, .goodsId = "g", .priceType = priceType});
            const std::string title = std::string("兑换") + name;
            // The expected width comes from the label as laid out, so the test does not depend on
            // the font's measurements.
            const float titleWidth = game.expect(title)->getWidth();
            EXPECT_EQ(game.find("bg/bg_brief_title.png")->getSize(), (engine::Size{titleWidth + 110, 47})) << title;
            EXPECT_EQ(game.find("bg/bg_brief_cloud.png")->getSize(), (engine::Size{695, 31})) << title;
            game.back();
            game.expectGone(title);
        }
    }
}

// The one scripted refusal is used up by the first order, and the second gets the sandbox's usual
// answer. So the tickets stay at 1500 once, then fall by 1000 to 500.
TEST_F(ExchangeTest, PhoneCreditCostsTicketsOnlyWhenGrantedAndItsNumberIsNotLogged) {
    web().script("/ticket/fee/deliver", {Reply::refusal(4, "号码有误")});
    open();
    for (const auto& [answer, tickets] : {std::pair{"号码有误", 1500}, {"兑换“10元话费”提交成功", 500}}) {
        game.tap("1000券");
        game.tap("确 认");
        enter("13800001111");
        game.tap("确认兑换");
        game.expect(answer);
        EXPECT_EQ(held(PropId::Ticket), tickets);
        EXPECT_FALSE(isWaiting());
    }
    EXPECT_EQ(sent("/ticket/fee/deliver").text("mobile"), "13800001111");
    EXPECT_EQ(logged.find("13800001111"), logged.npos);
}

// A tab's view is built with its pictures decoded off the game's thread, and the view on show stays until the next one
// is in, so that the content area is never empty between them.
TEST_F(ExchangeTest, ATabsViewTakesThePlaceOfTheLastOnceItsPicturesAreIn) {
    enterHall();
    game.wait(1);
    const auto& cache = *engine::ImageCache::getInstance();
    // Counted after a second in the hall, so that pictures decoded on use while entering are not
    // blamed on the exchange centre.
    const int decodedOnUse = cache.counts().decodedOnUse;
    dispatchEvent(NTF_EXCHANGE_CENTER_CREATE, ExchangeTab::Goods);
    game.expect("不限量");
    game.tap("兑换记录");
    bool waited = false;
    game.waitUntil(
        [&] {
            waited |= cache.hasUndecoded();
            const bool showsRecords = game.sees("目前没有兑换记录");
            // Exactly one of the two views must be present at each poll: neither would be an empty
            // area, both an overlap.
            EXPECT_NE(showsRecords, !game.shown<ExchangeInfoNode>().empty());
            return showsRecords;
        },
        "the records");
    // Without a moment when pictures were still undecoded, the switch would have been immediate
    // and the checks above would have shown nothing.
    EXPECT_TRUE(waited);
    EXPECT_EQ(cache.counts().decodedOnUse, decodedOnUse) << cache.counts().lastDecodedOnUse;
}

TEST_F(ExchangeTest, TheGoodsKeepTheirPlaceWhenRefreshed) {
    open();
    game.expect("不限量");
    // Scrolls the goods to the left and lets the movement settle, since an offset read while they
    // still glide would differ later without any refresh.
    game.drag({900, 330}, {500, 330});
    game.wait(3);
    const Vec2 offset = game.shown<ExchangeInfoNode>().front()->getOffset();
    ASSERT_LT(offset.x, 0);
    dispatchEvent(EVT_EXCHANGE, {.type = ExchangeRequestType::PropByTicket, .goodsId = "horn", .num = 1});
    sent("/package/info");
    EXPECT_EQ(held(PropId::Horn), 6);
    EXPECT_EQ(game.shown<ExchangeInfoNode>().front()->getOffset(), offset);
}

TEST_F(ExchangeTest, RecordsTurnPagesAtTheEndsAndRetryByOrderId) {
    constexpr auto kPageButton = "button/btn_down.png";
    // Scripted before the tab opens, because opening it already asks for page 1.
    scriptRecords(1, 10, 2);
    open(ExchangeTab::Records);
    game.wait(1);
    // The last row that exists is cut off by the table's edge.
    game.tap(game.expect("button/btn_question_mark.png")->getWorldBox().center() + Vec2{0, 85});
    game.expect("运营商充值一般需要");
    game.tap(Vec2{300, 300});
    game.expectGone("运营商充值一般需要");
    // The page button stays hidden until the list is pulled beyond its end, which the three drags
    // below do.
    EXPECT_FALSE(game.sees(kPageButton));

    scriptRecords(2, 1, 4);
    for (int pull = 0; pull < 3; ++pull) game.drag({400, 160}, {400, 440});
    game.wait(2);
    game.tap(kPageButton);
    game.expect("第2页");
    EXPECT_EQ(sent(kRecords).number("page"), 2);

    game.tap("兑  换");
    const auto retry = sent("/ticket/fee/deliver");
    // A retry names the order and nothing else; goods and phone number are joined so that one
    // comparison shows both are empty.
    EXPECT_EQ(retry.text("orderid"), "E9");
    EXPECT_EQ(retry.text("goodsid") + retry.text("mobile"), "");
}

}  // namespace
