/*
 * Checks online variables from both ends: a scripted web server answers the check itself, and
 * ready-made sets of variables are handed straight to the object that interprets them. The first
 * fixture is its own delegate and turns whichever callback arrives into one string, so a test
 * compares a single text for errors, failure codes and results. The second skips the network and
 * looks at the outcome through params and the profile functions.
 */
#include "Account/Model/RemoteModel.h"
#include "App/Model/Profile.h"
#include "App/Model/UserModel.h"
#include "App/Util/Base64.h"
#include "Engine/Core/Clock.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Net/Web/AppOnlineVars.h"
#include "Tests/Net/Web/WebFixture.h"

namespace {

constexpr auto kPath = "/onlinevars/check";
constexpr auto kNotice = R"({"content": [{"text": "n"}]})";

class OnlineVarsTest : public WebFixture, public AppOnlineVarsDelegate {
protected:
    OnlineVarsTest() { AppOnlineVars::getInstance()->doInit(16, "tarvo", this); }

    void onCheckVarsError(const std::string& reason) override { m_outcome = reason; }
    void onCheckVarsFailed(int code) override { m_outcome = std::to_string(code); }
    void onCheckVarsFinish(bool changed, const Variables& variables) override {
        m_outcome = changed ? "new" : "same";
        for (const auto& [name, value] : variables) m_outcome += " " + name + "=" + value;
    }

    // How an unforced check ends; empty when none is made.
    std::string check(Reply reply) {
        // Without this, a check that makes no callback would return the outcome of the one before
        // it.
        m_outcome.clear();
        server().always(kPath, std::move(reply));
        AppOnlineVars::getInstance()->doCheckVars(false);
        engine::stepFrame();
        // The outcome is read only after a frame that follows the background work, so a result
        // posted back to the main thread has had its turn.
        engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
        engine::stepFrame();
        return m_outcome;
    }

private:
    std::string m_outcome;
};

TEST_F(OnlineVarsTest, FailuresAreRetriedAndASuccessIsCachedForAQuarterOfAnHour) {
    EXPECT_EQ(check(Reply::status(500)), "响应状态异常");
    EXPECT_EQ(check(Reply::body("")), "响应数据为空");
    EXPECT_EQ(check(Reply::body("<html>")), "响应数据解析错误");
    // A code sent as a string does not count as a code and ends as -1, while the refusal below
    // passes its own number on.
    EXPECT_EQ(check(Reply::body(R"({"code":"0"})")), "-1");
    EXPECT_EQ(check(Reply::refusal(5, "")), "5");

    // The list travels as Base64 inside the JSON reply. The name "a" occurs twice and its first
    // value wins, hence "new a=1".
    const auto data = util::base64::encode(R"([{"name":"a","value":"1"},{"name":"a","value":"2"}])");
    EXPECT_EQ(check(Reply::json({{"code", 0}, {"version", 7}, {"data", data}})), "new a=1");
    // 890 seconds are still within the 900, so no check is made and the refusal waiting on the
    // server never shows.
    engine::Clock::advance(890);
    EXPECT_EQ(check(Reply::refusal(1, "")), "");

    // Now 900 seconds have passed and a request goes out. Its refusal with code 1 ends as an
    // unchanged result with the variables received earlier, and the request names version 7 from
    // that same reply.
    engine::Clock::advance(10);
    AppOnlineVars::getInstance()->doInit(16, "tarvo", this);
    EXPECT_EQ(check(Reply::refusal(1, "")), "same a=1");
    EXPECT_EQ(server().requests(kPath).back().text("version"), "7");
}

class OnlineParamsTest : public testing::Test {
protected:
    OnlineParamsTest() {
        // The application is given the address of a member of this fixture, so the destructor has
        // to take it back before params is gone.
        app->onlineParams = &params;
        params.initialize();
    }
    ~OnlineParamsTest() override { app->onlineParams = nullptr; }

    void receive(const OnlineParams::Variables& variables) { params.onCheckVarsFinish(true, variables); }

    OnlineParams params;
};

TEST_F(OnlineParamsTest, ReviewEndsForGoodExceptForAReviewersAccount) {
    const OnlineParams::Variables underReview{{"in_review_channel", "x_1.0,tarvo_1.1.0"},
                                              {"lobby_global_notice", kNotice}};
    receive(underReview);
    EXPECT_FALSE(profile::isShareEnabled());
    EXPECT_FALSE(params.hasNewLobbyGlobalNotice());

    // A set without the entry ends the review for good: neither initialize() nor receiving the
    // same entry again brings it back.
    receive({});
    params.initialize();
    receive(underReview);
    EXPECT_TRUE(profile::isShareEnabled());
    EXPECT_TRUE(params.hasNewLobbyGlobalNotice());
    params.markLobbyGlobalNoticeDisplayed();
    EXPECT_FALSE(params.hasNewLobbyGlobalNotice());

    model<UserModel>().setAuthLevel(2);
    EXPECT_FALSE(profile::isShareEnabled());
}

// The red dot leads to something to read: a notice that the notice page shows as none is not new.
TEST_F(OnlineParamsTest, OnlyANoticeWithLinesIsNew) {
    // A review also keeps a notice from being new, so it is ruled out here to leave the text as
    // the only reason.
    params.setReview(false);
    // In turn: no JSON, an array at the top, no lines at all, and an object where the array of
    // lines belongs.
    for (const char* unreadable : {"各位麻友：欢迎！", "[1]", R"({"content": []})", R"({"content": {"text": "n"}})"}) {
        receive({{"lobby_global_notice", unreadable}});
        EXPECT_FALSE(params.hasNewLobbyGlobalNotice()) << unreadable;
    }
    receive({{"lobby_global_notice", kNotice}});
    EXPECT_TRUE(params.hasNewLobbyGlobalNotice());
}

TEST_F(OnlineParamsTest, BetsNeedTenHandsAndTheOperatorsConsent) {
    receive({{"display_bet", "1"}});
    // The expectation runs with 0 to 9 hands counted; the tenth is added at the end of the last
    // round.
    for (int hand = 0; hand < 10; ++hand) {
        EXPECT_FALSE(profile::isBetEnabled());
        model<LocalStorageModel>().addRecordOnlineGameCount();
    }
    EXPECT_TRUE(profile::isBetEnabled());
    receive({});
    EXPECT_FALSE(profile::isBetEnabled());
}

TEST_F(OnlineParamsTest, TheRealNameLevelDecidesWhoMustCertifyBeforePaying) {
    const struct {
        const char* level;
        // "must" is the answer expected for the argument false and "should" the one for true. At
        // level 3 the guest flag decides which of the two holds, and a level that is no number
        // asks for neither.
        bool isGuest, must, should;
    } kCases[] = {{"1", false, false, false}, {"2", true, true, false},  {"3", false, true, false},
                  {"3", true, false, true},   {"4", false, false, true}, {"x", false, false, false}};
    for (const auto& [level, isGuest, must, should] : kCases) {
        receive({{"force_realname_level", level}});
        model<RemoteModel>().setIsGuest(isGuest);
        EXPECT_EQ(params.needRealNameOnPay(false), must) << level << isGuest;
        EXPECT_EQ(params.needRealNameOnPay(true), should) << level << isGuest;
    }
}

TEST_F(OnlineParamsTest, ALinkTemplateIsNoFormatString) {
    // Only the first %s is filled in. The %n, the %d and the second %s have to come out as they
    // went in.
    receive({{"template_redirect_link", R"(["http://a/%n%d?%s#%s"])"}});
    EXPECT_THAT(params.getDynamicRedirectLink("a b"),
                testing::MatchesRegex("http://a/%n%d\\?channel=tarvo&action=a%20b&userid=0&timestamp=[0-9]+#%s"));
}

}  // namespace
