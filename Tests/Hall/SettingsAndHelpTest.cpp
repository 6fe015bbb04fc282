/*
 * Checks the settings, the update check, the help pages and the list of common problems by what
 * they show, what they store and what the host is asked to do. Help pages are opened by
 * dispatching NTF_SHOW_HELP with a page, or without one for the rules. The channel text on the
 * about page answers to series of taps and to long holds, so the waits between touches are part of
 * what those tests check.
 */
#include "App/Config/Deployment.h"
#include "App/Util/MusicUtil.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Widgets/ScrollView.h"
#include "Hall/Help/CommonProblemDialog.h"
#include "Hall/Update/AppUpdate.h"
#include "LocalStorage/Developer.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ActivityEvents.h"
#include "Tests/Hall/HallFixture.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

constexpr auto kSettingsButton = "button/btn_setting.png";
constexpr auto kChannel = "渠道号：tarvo";

TEST_F(LoggedOut, SettingsSurviveARestart) {
    game.tap(kSettingsButton);
    game.expect("未登录");
    game.wait(0.5);
    const auto switches = game.shown<engine::ToggleButton>();
    ASSERT_EQ(switches.size(), 3u);
    // The first switch is the background music and the third the single-touch play. The second,
    // for effects, is left alone and must come back unchanged after the restart.
    game.tap(switches[0]);
    game.tap(switches[2]);
    game.back();
    game.restart();

    EXPECT_FALSE(util::MusicUtil::is_background_music_on());
    EXPECT_TRUE(util::MusicUtil::is_effect_music_on());
    EXPECT_TRUE(model<LocalStorageModel>().getSingleTouchPlay());
}

TEST_F(InHall, AGuestIsWarnedBeforeSwitchingAccounts) {
    game.tap(kSettingsButton);
    game.tap("切换账号");
    game.expect("确认将永久丢失目前游客账号游戏记录");
    // The settings' own text is gone while the warning shows.
    EXPECT_FALSE(game.sees("单击出牌"));
    game.tap("取 消");
    game.expectGone("取 消");
}

TEST_F(InHall, AnUpdateHaltsTheGameUntilItsDialogIsClosedAndCanBeCheckedAgain) {
    // Counted against a starting value, as the host may have been asked before the test begins.
    const auto checks = [this] { return std::ranges::count(game.host().calls(), "checkUpdate"); };
    const auto before = checks();
    game.host().offerUpdate({"更好玩了", "1.2.0", "https://example.com/new"});
    AppUpdate::getInstance()->doAutoCheckUpdate();
    // A second request right after the first must not ask the host again: the count rises by one,
    // not two.
    AppUpdate::getInstance()->doAutoCheckUpdate();
    game.tap("更 新");
    EXPECT_EQ(checks(), before + 1);
    EXPECT_TRUE(hostWasAsked("openURL https://example.com/new"));
    EXPECT_TRUE(engine::Stage::getInstance()->isPaused());
    game.back();
    EXPECT_FALSE(engine::Stage::getInstance()->isPaused());

    // An empty offer means that there is no update. The check made by hand asks the host again,
    // which gives before + 2, and takes its spinner down.
    game.host().offerUpdate({});
    game.tap(kSettingsButton);
    game.tap("检查更新");
    game.wait(0.1);
    EXPECT_EQ(checks(), before + 2);
    EXPECT_FALSE(isWaiting());
    EXPECT_FALSE(AppUpdate::getInstance()->hasUpdate());
}

TEST_F(LoggedOut, HelpOpensOnTheRulesAndSlidesAwayWithTheBackKey) {
    const auto pagesBefore = appView->getLayer(LAYER::Pages)->getChildCount();
    dispatchEvent(NTF_SHOW_HELP, std::nullopt);
    const auto& counts = engine::ImageCache::getInstance()->counts();
    // counts refers to the cache's running figures, so the number has to be copied before the tap.
    // If it grew, the rules' picture was decoded only when it was needed.
    const int decodedOnUse = counts.decodedOnUse;
    game.tap("结算规则");
    game.expect("changsha/txt/txt_rule_changsha_result.png");
    EXPECT_EQ(counts.decodedOnUse, decodedOnUse) << counts.lastDecodedOnUse;
    EXPECT_FALSE(game.sees(kChannel));
    game.back();
    game.wait(0.5);
    // The page must be removed from its layer, not just moved out of sight.
    EXPECT_EQ(appView->getLayer(LAYER::Pages)->getChildCount(), pagesBefore);
    // The help page uses up the back key, so the hall beneath does not ask about quitting.
    EXPECT_FALSE(game.sees("你现在要退出游戏吗？"));
}

TEST_F(LoggedOut, TenQuickTapsOnTheChannelEndReviewMode) {
    dispatchEvent(NTF_SHOW_HELP, HelpPage::About);
    game.wait(0.5);
    Heard links(EVT_INNER_LINK);
    const auto tapChannel = [this](int times) {
        for (; times > 0; --times) {
            game.tap(game.expect(kChannel));
            game.wait(0.4);
        }
    };
    tapChannel(4);
    // Taps 0.4 seconds apart belong to one series, while this makes the gap 0.6 and starts a new
    // one. Had the first four still counted, the link would have come during the next ten; it
    // comes with the eleventh.
    game.wait(0.2);
    tapChannel(10);
    EXPECT_TRUE(links.all.empty());
    tapChannel(1);
    ASSERT_EQ(links.all.size(), 1u);
    EXPECT_EQ(links.all[0].type, InnerLinkType::Profile);
}

TEST_F(LoggedOut, HoldingTheChannelOpensTheServerSwitch) {
    dispatchEvent(NTF_SHOW_HELP, HelpPage::About);
    game.wait(0.5);
    const Vec2 channel = game.expect(kChannel)->getWorldBox().center();
    // Holds of 9.9 and 10.1 seconds lie on either side of the time needed, so the first must open
    // nothing.
    game.hold(channel, 9.9);
    game.wait(1);
    EXPECT_FALSE(game.sees("切换服务器地址"));

    sandbox::Sandbox other;
    game.hold(channel, 10.1);
    game.tap("请输入登陆服务器地址");
    game.type(other.host() + "\n");
    game.tap("确定连接");
    game.expect("切换成功，请重新登录一下！");
    EXPECT_EQ(developer::getServerHost(), other.host());
    dispatchEvent(EVT_AUTO_LOGIN);
    // The login request has to arrive at the second sandbox, which shows that the new host is used
    // and not just stored.
    EXPECT_TRUE(other.web().waitFor("/account/guestlogin"));
}

TEST_F(LoggedOut, TheServerSwitchKeepsAnUnchangedHostAndResetsToTheBuiltInOne) {
    // Read before the host is changed, so that the reset has something to be compared with.
    const std::string builtIn = developer::getServerHost();
    const auto openSwitch = [this] {
        dispatchEvent(NTF_SHOW_HELP, HelpPage::About);
        game.wait(0.5);
        game.hold(game.expect(kChannel)->getWorldBox().center(), 10.1);
        game.expect("切换服务器地址");
    };
    developer::setServerHost("other.example.com");
    openSwitch();
    game.tap("确定连接");
    game.expect("您的地址没有发生改变！");
    EXPECT_EQ(developer::getServerHost(), "other.example.com");

    game.back();
    openSwitch();
    game.tap("重置连接");
    game.expect("重置成功，请重新登录一下！");
    EXPECT_EQ(developer::getServerHost(), builtIn);
    EXPECT_FALSE(game.sees("切换服务器地址"));
}

// The sandbox serves the service agreement that a deployment for it names.
TEST_F(InHall, TheTermsOfServiceOpenTheAgreementThatTheDeploymentNames) {
    // Puts the deployment back when the test is left, by whatever way, since it is shared beyond
    // this fixture.
    struct KeptSettings {
        ~KeptSettings() { config::setDeployment(settings); }
        const config::Deployment settings = config::deployment();
    } kept;
    config::Deployment settings = kept.settings;
    settings.contractLink = game.sandbox().web().url("/site/contract.html");
    config::setDeployment(settings);
    dispatchEvent(NTF_SHOW_HELP, HelpPage::About);
    game.tap("服务条例");
    game.expect("用户服务协议");
    game.expect("本游戏仅供休闲娱乐，严禁用于赌博。");
    EXPECT_FALSE(game.sees("页面没能打开"));
}

TEST_F(LoggedOut, TheFaqShowsWhatItCanOfAnyText) {
    const auto show = [this](const std::string& json) {
        // Clears the previous dialog, so that its texts cannot be mistaken for those of the next
        // case.
        appView->getLayer(LAYER::Dialogs)->removeAllChildren();
        appView->addTo(LAYER::Dialogs, make<CommonProblemDialog>(json));
        // It shows once its pictures are decoded.
        game.step();
    };
    // Text that cannot be parsed, a top level that is no object, content that is no list and a
    // list without a single object all end in the notice that there is nothing to show.
    for (const char* json : {"", "{", "[1]", "7", R"({"content": {"text": "问"}})", R"({"content": [3]})"}) {
        show(json);
        EXPECT_TRUE(game.sees("暂无内容")) << json;
        EXPECT_FALSE(game.sees("问")) << json;
    }
    // A title that is no object has no text.
    for (const char* json : {R"({"title": "须知"})", R"({"title": ["须知"]})", R"({"title": null})"}) {
        show(json);
        // The title's key alone keeps the notice away, even when its value is null.
        EXPECT_FALSE(game.sees("暂无内容")) << json;
        EXPECT_FALSE(game.sees("须知")) << json;
    }
    // An element that is no object is an empty line, as one without its text is.
    const auto gapAround = [&](const std::string& between) {
        show(R"({"content": [{"text": "问"}, )" + between + R"({"text": "答"}]})");
        // Y grows upwards, so the earlier line has the larger value and the gap is positive.
        return game.expect("问")->getY() - game.expect("答")->getY();
    };
    const float emptyLine = gapAround("{}, ");
    EXPECT_GT(emptyLine, gapAround(""));
    for (const char* between : {"3, ", "null, ", R"("问", )", "[], "}) EXPECT_FLOAT_EQ(gapAround(between), emptyLine);

    // The null between the lines must not stop the one after it, and highlight colours just its
    // own line.
    show(R"({"title": {"text": "须知"}, "content": [{"text": "问", "highlight": 1}, null, {"text": "答"}]})");
    EXPECT_EQ(game.expect("问")->getColor(), Palette::Red);
    EXPECT_EQ(game.expect("答")->getColor(), Palette::Brown);
    EXPECT_GT(game.expect("问")->getY(), game.expect("答")->getY());
    EXPECT_TRUE(game.shown<engine::ScrollView>().empty());

    // A text of 3000 characters does not fit the dialog and gets a scroll view, which the short
    // one above does without.
    show(R"({"content": [{"text": ")" + std::string(3000, 'x') + R"("}]})");
    EXPECT_EQ(game.shown<engine::ScrollView>().size(), 1u);
}

}  // namespace
