/*
 * Checks the links that lead into the game's features: first how readPageLink unpacks a URL, then
 * what EVT_INNER_LINK does with a type and a page. Outcomes are read from the events sent on, the
 * prompts shown and the current scene. Most tests walk a table, and their messages name the row
 * that failed.
 */
#include "Account/Model/RemoteModel.h"
#include "App/Framework/SceneStage.h"
#include "App/Util/Base64.h"
#include "Result/Share/ShareLinkLayer.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Tests/Welfare/WelfareFixture.h"
#include "Welfare/Links/PageLink.h"

namespace {

using InnerLinks = WelfareTest;

// The third field is 0 in the links sent from here; extra matters only to the share link of type
// 28.
void follow(int type, int page = 0, const std::string& extra = "") {
    dispatchEvent(EVT_INNER_LINK, {InnerLinkType{type}, page, 0, extra});
}

TEST(PageLink, ReadsWhatItCanOfThePayload) {
    using util::base64::encode;
    const std::string activity = encode(R"({"type": 20, "fst_level": 5})");
    // Each row holds a URL, then the type and page expected from it. The payload is base64 of a
    // JSON object after the question mark, and a fragment may stand before or after it. A type
    // written as the string "20" reads as 0 while the fst_level of 1 beside it is kept, so one bad
    // field does not spoil another. An array, broken base64 or no payload gives 0 for both.
    const std::tuple<std::string, int, int> links[] = {
        {"tarvo://x?" + activity + "#top", 20, 5},
        {"tarvo://x#top?" + activity, 20, 5},
        {"tarvo://x?" + encode(R"({"type": "20", "fst_level": 1, "extra": 4})"), 0, 1},
        {"tarvo://x?" + encode("[20]"), 0, 0},
        {"tarvo://x?%%%", 0, 0},
        {"tarvo://x?", 0, 0},
        {"tarvo://x", 0, 0},
    };
    for (const auto& [url, type, page] : links) {
        const QYINNERLINK link = readPageLink(url);
        EXPECT_EQ(link.type, InnerLinkType{type}) << url;
        EXPECT_EQ(link.fst_level, page) << url;
    }
}

TEST_F(InnerLinks, EachTypeReachesItsFeature) {
    // Type, page and the event expected. The page can choose the target: type 18 leads to account
    // security with 1 and to the password reset with 2.
    const std::tuple<int, int, const char*> routes[] = {
        {0, 2, "NTF_SHOP_SHOW"},
        {1, 0, "EVT_TASK_INFO"},
        {4, 0, "EVT_BET_CONFIG"},
        {5, 0, "EVT_GET_SIGNINFO"},
        {9, 0, "NTF_HELP_USER_CLICK"},
        {10, 0, "NTF_WEBVIEW_SHOW"},
        {11, 1, "NTF_SHOW_USERCENTER"},
        {14, 0, "NTF_MENU_CLICK"},
        {15, 0, "NTF_SIGN_SHOW"},
        {17, 3, "EVT_QUICK_ENTER"},
        {18, 1, "NTF_ACCOUNT_SECURITY_SHOW"},
        {18, 2, "NTF_CHOOSE_RESETPWD_DIALOG"},
        {19, 0, "EVT_GET_FREEMONEY"},
        {21, 1, "NTF_SHOW_HELP"},
        {24, 0, "NTF_SHOW_HORN_DIALOG"},
        {25, 0, "EVT_DUELMATCH_OPTION"},
        {26, 0, "EVT_SEVEN_DAYS_GIFTS_INFO"},
        {27, 0, "EVT_GET_COMPETITION_CFG"},
    };
    for (const auto& [type, page, event] : routes) {
        // The event is built from its bare name, so one Counter type serves events with different
        // payloads. It must exist before the link is followed, as it counts only what is sent
        // after it starts to listen.
        const Counter sent(Event<>{event});
        follow(type, page);
        EXPECT_EQ(sent.count, 1) << event;
    }
}

TEST_F(InnerLinks, APageThatThisVersionLacksAsksForAnUpdate) {
    // The last value tells whether the update prompt is due. Several rows lie one page past a page
    // that other tests here open: type 17 works with 3 and asks with 4, type 11 works with 2 and
    // asks with 3. Types 3 and 29, and type 16 with page -1, do nothing visible.
    const std::tuple<int, int, bool> links[] = {{0, -1, true}, {0, 3, true},   {11, 3, true},  {17, 4, true},
                                                {18, 3, true}, {21, 2, true},  {22, 1, true},  {23, 2, true},
                                                {3, 0, false}, {29, 0, false}, {16, -1, false}};
    for (const auto& [type, page, asks] : links) {
        // Takes down the prompt of the row before, which would otherwise be read as this row's.
        promptTextHide();
        follow(type, page);
        game.wait(0.6f);
        EXPECT_EQ(game.sees("您的游戏版本过低"), asks) << type << ' ' << page;
        EXPECT_EQ(currentScene(), SCENE::Hall);
    }
}

TEST_F(InnerLinks, NoneIsFollowedDuringAHandOrWhileLoggedOut) {
    const Counter shops(NTF_SHOP_SHOW);
    const Heard prompts(NTF_FEEDBACK_DIALOG);
    model<RemoteModel>().setOnlineState(OnlineState::Playing);
    follow(0);
    model<RemoteModel>().setIsOnline(false);
    follow(-1);
    // Two links have been dropped in silence by now: type 0 during a hand and type -1 while logged
    // out. Only type 0 while logged out brings the login prompt.
    EXPECT_TRUE(prompts.empty());
    follow(0);
    EXPECT_EQ(prompts, std::vector{LoginFeedback::NotLoggedIn});
    EXPECT_EQ(shops.count, 0);
}

TEST_F(InnerLinks, DelayedTargetsOpenOnce) {
    const Heard dialogs(NTF_ACCOUNT_DIALOG_SHOW);
    follow(11, 2);
    EXPECT_TRUE(dialogs.empty());
    game.wait(0.4f);
    EXPECT_EQ(dialogs, std::vector{AccountDialog::Upgrade});

    follow(16);
    game.wait(0.3f);
    // Following the link again restarts its delay. 0.6 seconds after the first link the hall is
    // still there, and 0.6 seconds after the second the scene has changed, so the first one's
    // timer did not survive.
    follow(16, 1);
    game.wait(0.3f);
    EXPECT_EQ(currentScene(), SCENE::Hall);
    game.wait(0.3f);
    EXPECT_EQ(currentScene(), SCENE::Privy);
}

TEST_F(InnerLinks, ABrokenShareOpensWithAnEmptyPicture) {
    // Text that is no JSON, JSON that is no object, and an object whose fields have the wrong type
    // or cannot be decoded: the layer must open for each of them and close on a tap beside it.
    for (const char* extra : {"not JSON", "[1]", R"({"type": "1", "image": "%%%", "title": 3})"}) {
        follow(28, 0, extra);
        EXPECT_EQ(countShown<ShareLinkLayer>(), 1u) << extra;
        game.wait(1);
        game.tap(Vec2{20, 360});
        EXPECT_EQ(countShown<ShareLinkLayer>(), 0u) << extra;
    }
}

}  // namespace
