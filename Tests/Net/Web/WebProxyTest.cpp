/*
 * Checks how the web layer behaves when requests go wrong: which failures are retried, which are
 * reported at once as `kRequestFailed`, and what reaches the log. The sandbox server is scripted
 * to fail, cut off or hold replies, and its request counts tell how often the client sent. Reading
 * a config is simply repeated, while a purchase is sent again only if it cannot have arrived, so
 * that nobody is charged twice.
 */
#include "Net/Web/WebProxy.h"

#include "Engine/Core/Log.h"
#include "LocalStorage/Developer.h"
#include "Net/Web/Commands/Command.h"
#include "Net/Web/Results/CompetitionResults.h"
#include "Net/Web/Results/SecurityResults.h"
#include "Net/Web/Results/ShopResults.h"
#include "Tests/Net/Web/WebFixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int kFailed = WebResult::kRequestFailed;

class WebProxyTest : public WebFixture {
protected:
    WebProxyTest() {
        // Each line gets its own newline, which lets a test match the end of a line, as the check
        // for `num=2` does below.
        engine::Log::setSink([this](std::string_view line) { log.append(line).push_back('\n'); });
    }
    // The sink writes to `log` through `this`, so it has to be replaced before that member is
    // destroyed.
    ~WebProxyTest() override { engine::Log::setSink({}); }

    std::string log;
};

TEST(WebVariablesTest, EncodesValuesInOrderAndKeepsRepeatedKeys) {
    // The space becomes %20 and not a plus, 中 becomes its three UTF-8 bytes, and - _ . ~ stay as
    // they are. The double is written with six significant digits, 1.23457e+06, whose plus must
    // then be escaped.
    WebVariables variables{{"t", "a b&c=d/中"}, {"u", "A-z_0.9~"}, {"u", UINT64_MAX}, {"n", -5}, {"b", true}};
    variables.input("f", 1234567.0);
    EXPECT_EQ(variables.toURLEncodedString(),
              "t=a%20b%26c%3Dd%2F%E4%B8%AD&u=A-z_0.9~&u=18446744073709551615&n=-5&b=1&f=1.23457e%2B06");
}

TEST_F(WebProxyTest, TheLoginsCookieCarriesTheSession) {
    EXPECT_EQ(ask(&WebManager::doCheckLogin).code, -101);
    logIn();
    EXPECT_EQ(ask(&WebManager::doCheckLogin).code, 0);
}

TEST_F(WebProxyTest, TriesThreeTimes) {
    logIn();
    // A 500 and a broken-off reply use up the script; the third request gets the usual answer.
    server().script("/shop/config", {Reply::status(500), Reply::usual().cut()});
    EXPECT_FALSE(ask(&WebManager::doGetShopConfig, 1).content.empty());
    ASSERT_EQ(server().count("/shop/config"), 3u);
    EXPECT_EQ(server().requests().back().query, "type=1");

    // The body claims success, but under status 500 it must not be believed: the code is the
    // client's own and the reason stays empty. Three more requests make six.
    server().always("/shop/config", Reply::status(500, R"({"code":0,"reason":"x"})"));
    const auto failed = ask(&WebManager::doGetShopConfig, 1);
    EXPECT_EQ(failed.code, kFailed);
    EXPECT_EQ(failed.reason, "");
    EXPECT_EQ(server().count("/shop/config"), 6u);
}

TEST_F(WebProxyTest, ABodyThatIsNoJsonCountsAsAFailedRequest) {
    for (const char* body : {"", "  \n", "<html>Bad gateway</html>", R"({"code":0)"}) {
        EXPECT_EQ(parse(body, &WebManager::doCheckLogin).code, kFailed) << body;
    }
    // One request per body: a reply that arrived whole is not asked for again, even if it cannot
    // be parsed.
    EXPECT_EQ(server().count(), 4u);
}

TEST_F(WebProxyTest, APurchaseWhoseReplyIsLostIsChargedOnce) {
    const Money coins = logIn().userInfo.coin;
    // The sandbox handles the purchase and only the reply breaks off, so a second attempt would
    // take another 100 coins.
    server().script("/shop/buy", {Reply::usual().cut()});
    EXPECT_EQ(ask(&WebManager::doPropBuy, "prop_1010", 1).code, kFailed);
    EXPECT_EQ(servers.world()->me().coin, static_cast<int64_t>(coins) - 100);
}

TEST_F(WebProxyTest, APurchaseThatTimesOutIsNotSentAgain) {
    logIn();
    server().always("/shop/buy", Reply::usual().held());
    std::optional<int> code;
    web.doPropBuy("prop_1010", 1, [&](const WebResult& result) { code = result.code; });
    // The request must have reached the server before time is moved on, or this would be the case
    // of one that never arrived.
    ASSERT_TRUE(server().waitFor("/shop/buy"));
    // Together the two steps pin the time limit between 19.5 and 20.5 seconds.
    engine::stepFor(19.5f);
    EXPECT_EQ(code, std::nullopt);
    engine::stepFor(1);
    EXPECT_EQ(code, kFailed);
    EXPECT_THAT(log, Not(HasSubstr("resend")));
}

TEST_F(WebProxyTest, APurchaseThatNeverArrivedIsResentToTheAddressOfThatMoment) {
    logIn();
    developer::setServerHost("127.0.0.1:1");
    const auto result = await<PropBuyResult>([&](auto callback) {
        web.doPropBuy("prop_1010", 1, callback);
        // Changed back after the send but before a frame is stepped, so the retry succeeds only if
        // it reads the address anew.
        developer::setServerHost(servers.host());
    });
    EXPECT_EQ(result.code, 0);
    EXPECT_THAT(log, HasSubstr("WebProxy::onHttpResponse >>> Retry=1"));
    EXPECT_EQ(server().count("/shop/buy"), 1u);
}

TEST_F(WebProxyTest, WithoutAServerAddressThePathIsNotTakenForAHost) {
    config::overrideServerHosts("");
    web.reset();
    // Were "account" looked up as a host, this would lead to the sandbox.
    const std::string port = servers.host().substr(servers.host().find(':') + 1);
    engine::HttpClient::getInstance()->setCustomHosts({"account:" + port + ":127.0.0.1"});
    const auto response = await<engine::HttpResponse>([&](auto callback) {
        engine::HttpClient::getInstance()->send({.url = "/account:" + port + "/version/check"}, callback);
    });
    EXPECT_FALSE(response.mayHaveArrived);
    EXPECT_EQ(logIn().code, kFailed);
}

TEST_F(WebProxyTest, ACommandIsAnsweredEvenWithoutAClient) {
    const auto proxy = make<WebProxy>();
    // `get` returns false, yet the callback still comes, and not before the call has returned.
    const auto result =
        await<WebResult>([&](auto callback) { EXPECT_FALSE(proxy->get(std::make_unique<Get<"/path">>(callback))); });
    EXPECT_EQ(result.code, kFailed);
}

TEST_F(WebProxyTest, AReplyAfterTheManagerHasGoneIsDropped) {
    bool wasAnswered = false;
    {
        WebManager passing;
        passing.initialize("device-2");
        passing.doGuestLogin([&](const WebResult&) { wasAnswered = true; });
    }
    // The other client's login steps frames, which gives the abandoned request's reply time to
    // come in.
    logIn();
    EXPECT_FALSE(wasAnswered);
}

TEST_F(WebProxyTest, TheLogKeepsNoSecrets) {
    // Forces a retry of the login, so the lines written on that path are searched too.
    server().script("/account/guestlogin", {Reply::status(500)});
    const LoginResult login = logIn();
    ask(&WebManager::doGuestUpgrade, "abc123", "secret1");
    ask(&WebManager::doRealName, "430100190001010012", "ZhangSan");
    ask(&WebManager::doGetBindPhoneCode, "13800000000");
    ask(&WebManager::doPropBuy, "prop_1010", 2);
    ask(&WebManager::doSaveParticipantInfo,
        QYPARTICIPANTINFO{.name = "LiSi", .tel = "13912345678", .address = "Xiangjiang Road 8"});
    // The reply brings the address back, so logged replies are covered as well as sent data.
    EXPECT_EQ(ask(&WebManager::doGetParticipantInfo, UserId{0}).info.address, "Xiangjiang Road 8");

    for (const std::string secret : {"device-1", "abc123", "secret1", "430100190001010012", "ZhangSan", "13800000000",
                                     "LiSi", "13912345678", "Xiangjiang", login.sessionKey.c_str()}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
    // Ordinary data must still be logged; without this the checks above would also pass on an
    // empty log.
    EXPECT_THAT(log, HasSubstr("WebProxy::send >>> Data=productid=prop_1010&num=2\n"));
    EXPECT_THAT(log, HasSubstr(R"(WebProxy::onHttpResponse >>> Data={"code":0,"totalcoin":400)"));
}

}  // namespace
