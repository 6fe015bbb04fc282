/*
 * Checks the sign-in dialog: what a signing credits, how a missed day is made good, the milestone
 * gifts, the calendar's geometry and the notice tab. Most tests pass a reply made by sheet to
 * open, which scripts it, opens the dialog from the menu and waits for it. The dialog's labels are
 * then joined into one string with bars, so a test compares runs of text in drawing order. Amounts
 * are checked against the player's beans in the game or on the server.
 */
#include "App/Model/OnlineParams.h"
#include "Engine/Graphics/ImageCache.h"
#include "LocalStorage/ReaderWriter.h"
#include "Net/Web/AppOnlineVars.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/PropModel.h"
#include "Tests/Welfare/WelfareFixture.h"
#include "Welfare/Model/SignModel.h"
#include "Welfare/Sign/NoticePanel.h"
#include "Welfare/Sign/SignCalendar.h"
#include "Welfare/Sign/SignDialog.h"
#include "Welfare/Sign/SignGiftAward.h"

namespace {

// Today is 10 March in this sheet, and days lists the dates already signed as a JSON array. With
// "[1, 2]" the 3rd to the 9th are missed and today is still open.
Json sheet(const std::string& days, const std::string& gifts = "[]") {
    return {{"code", 0},
            {"moneylist", Json::parse(gifts)},
            {"signinfo",
             {{"money", 300},
              {"tmoney", 500},
              {"resignleftday", 3},
              {"date", "2024-03-10 08:00:00"},
              {"signdetail", Json::parse(days)}}}};
}

class Sign : public WelfareTest {
protected:
    void open(const Json& reply) {
        // The reply must be in place before the menu click, which sends the request.
        web().script("/sign/signinfo", {Reply::json(reply)});
        dispatchEvent(NTF_MENU_CLICK, MENU::SignIn);
        expectShown<SignDialog>();
    }
    // Needs the dialog on show, since it takes the first one found; call open before it.
    std::string page() const { return captionsOf(*game.shown<SignDialog>().at(0)); }
    bool pageHas(const std::string& captions) const { return page().find(captions) != std::string::npos; }
    bool showsNoticeDot() const {
        const Node* dialog = game.shown<SignDialog>().at(0);
        return std::ranges::any_of(game.shownNodes(), [dialog](const Node* node) {
            if (node->getCaption() != "bg/bg_red_circle.png") return false;
            while (node && node != dialog) node = node->getParent();
            return node == dialog;
        });
    }
};

TEST_F(Sign, CreditsTheDayAndItsMilestonesOnce) {
    const Money before = beans();
    open(sheet("[1, 2]"));
    EXPECT_FALSE(model<SignModel>().getSigned());

    constexpr auto kGifts = R"([{"step": 2, "money": 0, "propinfo": [{"propid": 1010, "num": 3}]},
                                {"step": 1, "money": 2000}])";
    // The reward list names steps 1, 9 and 2. Step 1 is the 5-day gift and step 2 the 10-day gift;
    // step 9 has no entry among the gifts and yields no award. The awards come in the order of
    // this list, although the gifts have step 2 first.
    const Json signedToday =
        sheet("[1, 2, 10]", kGifts).with({{"money", 300}, {"rewardlist", Json::parse("[1, 9, 2]")}});
    web().script("/sign/sign", {Reply::refusal(5, "稍后再试"), Reply::json(signedToday)});
    game.tap("立即签到");
    game.expect("稍后再试");
    // A refused signing credits nothing and leaves the button usable for the second try.
    EXPECT_EQ(beans(), before);

    game.tap("立即签到");
    EXPECT_EQ(takeAward(), "x300|");
    EXPECT_EQ(takeAward(), "x2000|连续5天签到奖励|");
    EXPECT_EQ(takeAward(), "x3|连续10天签到奖励|");
    EXPECT_EQ(countShown<GetAwardsAction>(), 0u);
    // 300 for the day and 2000 for the 5-day milestone; the 10-day gift is a prop and adds no
    // beans.
    EXPECT_EQ(beans(), before + 2300);
    EXPECT_TRUE(model<SignModel>().getSigned());
    // With the 1st, 2nd and 10th signed, the seven days from the 3rd to the 9th are missed.
    EXPECT_TRUE(pageHas("漏签|7|天/可补签|3|天|")) << page();
    EXPECT_FALSE(isWaiting());
}

// The sheet is filled before the dialog shows, so that the frame that opens it decodes none of its pictures. The hall's
// header shows the day from the same reply: its digits are read first, so that only the dialog's pictures count.
TEST_F(Sign, OpensWithItsSheetWhosePicturesAreDecodedOffTheGamesThread) {
    auto& cache = *engine::ImageCache::getInstance();
    for (const auto* digit : {"num/num_blue_clarity_0.png", "num/num_blue_clarity_1.png"})
        ASSERT_TRUE(cache.find(digit));
    const int decodedOnUse = cache.counts().decodedOnUse;
    open(sheet("[1, 2]"));
    // Looks without waiting, so the sheet's text must be there as soon as the dialog is.
    EXPECT_TRUE(game.sees("立即签到"));
    EXPECT_EQ(cache.counts().decodedOnUse, decodedOnUse) << cache.counts().lastDecodedOnUse;
}

TEST_F(Sign, ResignSpendsACardAndThenOffersToBuyOne) {
    // This is 04:00 UTC on 10 March 2024. It fixes the count of missed days: nine lie before
    // today, and one made good leaves the 8 expected below.
    constexpr std::int64_t kTenthOfMarch = 1'710'043'200;
    game.sandbox().world()->setNow(kTenthOfMarch);
    // The player is already in the hall, so the card goes into the server's account and also into
    // the game's own list of props.
    game.sandbox().world()->me().props[PropId::ResignCard] = 1;
    model<PropModel>().setPropInfos({{PropId::ResignCard, 1, PropType::Counted}});
    dispatchEvent(NTF_MENU_CLICK, MENU::SignIn);
    const Heard purchases(NTF_BUY_PROP);

    game.tap("txt/txt_resign.png");
    takeAward();
    game.waitUntil([&] { return pageHas("拥有补签卡：|0|张|"); }, "the card to be spent", 5);
    EXPECT_TRUE(pageHas("漏签|8|天/可补签|4|天|")) << page();
    EXPECT_EQ(beans(), beansOnServer());

    game.tap("txt/txt_resign.png");
    // Without a card the same tap offers a purchase, and the count of resign requests stays at 1.
    EXPECT_EQ(purchases, std::vector<int>{PropId::ResignCard});
    EXPECT_EQ(web().count("/sign/retroactive"), 1u);
}

TEST_F(Sign, PromisesTheNextAmountOnceTodayIsSigned) {
    // Set before the dialog opens, together with a sheet that has today's date among the signed
    // days.
    model<SignModel>().setSigned(true);
    open(sheet("[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]"));
    EXPECT_TRUE(game.sees("明天签到得300豆"));
}

TEST_F(Sign, MilestoneBubbleTogglesAndNeedsItsEntry) {
    open(sheet("[]", R"([{"step": 0}, {"step": 1, "money": 2000, "propinfo": [{"propid": 1004, "num": 5}]}])"));
    // The taps build on one another: the 5-day gift opens its bubble, closes it and opens it
    // again, then a tap elsewhere closes it. The 31-day gift has no entry in the sheet and opens
    // nothing.
    const std::pair<const char*, std::size_t> steps[] = {{"btn_sign_gift_day5", 1},  {"btn_sign_gift_day5", 0},
                                                         {"btn_sign_gift_day5", 1},  {"今日签到", 0},
                                                         {"btn_sign_gift_day31", 0}, {"btn_sign_gift_day5", 1}};
    for (const auto& [target, bubbles] : steps) {
        game.tap(target);
        // Stops at the first mismatch, because later rows assume the state that this one leaves.
        ASSERT_EQ(countShown<SignGiftAward>(), bubbles) << target;
    }
    EXPECT_EQ(captionsOf(*game.shown<SignGiftAward>()[0]), "2000豆|5个|");
}

TEST_F(Sign, CalendarWrapsASixthWeekAndPlacesTheNextGift) {
    const auto march = make<SignCalendar>(QYSIGNDATAINFO{.signdays = 3, .date = "2025-03-10 08:00:00"});
    // March 2025 begins on a Saturday, the seventh column at x 445. Columns are 64 apart and rows
    // 50, so the 29th is four rows down, at 468 - 200 = 268. The 31st would need a sixth row and
    // goes back to the first, in Monday's column at 445 - 5 * 64 = 125.
    EXPECT_EQ(march->getPosByDay(1), Vec2(445, 468));
    EXPECT_EQ(march->getPosByDay(29), Vec2(445, 268));
    EXPECT_EQ(march->getPosByDay(31), Vec2(125, 468));
    const auto gift = march->getChildren().back();
    EXPECT_EQ(gift->getCaption(), "icon/icon_sign_gift_day5.png");
    // Three days are signed and the next gift is due at five, so it takes two more: the 10th,
    // which is today, and the 11th.
    EXPECT_EQ(gift->getPosition(), march->getPosByDay(11));

    const SignMonth april("2024-04-02 00:00:00");
    // The bar does not grow evenly: 5, 10 and 15 days stand at 13, 40 and 67 percent, and April's
    // full 30 days at 100. A count of 31 is more than the month has and gives 0.
    const std::pair<int, float> progress[] = {{0, 0}, {1, 3}, {5, 13}, {10, 40}, {15, 67}, {30, 100}, {31, 0}};
    for (const auto& [days, percent] : progress) EXPECT_NEAR(april.progressPercent(days), percent, 0.01) << days;
}

// The stand-in server writes its notice as the notice page reads it, and the tab's red dot leads to it.
TEST_F(Sign, TheNoticeTabsRedDotLeadsToTheServersNotice) {
    game.sandbox().world()->startUpPopUps = true;
    // Empties the stored notice before the check, so that one left by an earlier run cannot affect
    // the dot.
    util::ReaderWriter::SaveStringToXML("lobby_global_notice", "");
    AppOnlineVars::getInstance()->doCheckVars(true);
    game.waitUntil([] { return !app->onlineParams->getLobbyGlobalNotice().empty(); }, "the notice");

    open(sheet("[1, 2]"));
    EXPECT_TRUE(showsNoticeDot());
    game.tap("公\n\n告");
    game.expect("各位麻友：");
    EXPECT_FALSE(game.sees("当前没有公告内容"));
    game.tap("签\n\n到");
    game.expect("立即签到");
    EXPECT_FALSE(showsNoticeDot());
}

TEST_F(Sign, NoticeReadsWhateverTheOperatorWrote) {
    const auto panel = make<NoticePanel>();
    // Lines are listed from the bottom up, so the last entry comes first. The number 5 as a text
    // and the bare 7 each leave an empty line, which makes the three bars in a row. Content that
    // is not an array gives the text for no notice.
    const std::pair<const char*, const char*> notices[] = {
        {R"({"content": [{"text": "一"}, {"text": 5}, 7, {"text": "二", "highlight": "x"}]})", "二|||一|"},
        {"", "当前没有公告内容|"},
        {"[1]", "当前没有公告内容|"},
        {R"({"content": {"text": "一"}})", "当前没有公告内容|"}};
    for (const auto& [text, linesFromTheBottom] : notices) {
        // One panel takes the notices in turn, so each update must also clear the lines of the one
        // before.
        panel->update(text);
        EXPECT_EQ(captionsOf(*panel), linesFromTheBottom) << text;
    }
}

}  // namespace
