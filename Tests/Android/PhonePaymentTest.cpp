/*
 * Takes a purchase through the phone host from the shop's call to the server's delivery. The
 * fixture points the web layer at a local sandbox, logs in as a guest and collects the log. Each
 * test then starts from the shop or from a payment kit's callback, runs until the expected effect
 * shows, and compares what the sandbox, the Java side and the log recorded.
 */
#include <gmock/gmock.h>

#include "App/Config/Deployment.h"
#include "Engine/Core/Log.h"
#include "Net/Web/Results/AccountResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shop/Payment/PaymentPlatformAndroid.h"
#include "Tests/Android/JavaBridge.h"
#include "Tests/Support/Heard.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

constexpr auto kDeliver = "/pay/purchase_deliver";

// A purchase on the phone host, against a sandbox whose every order counts as paid.
class JavaSidePayment : public PhoneHostTest {
protected:
    // The sink writes to logged, which is declared before m_oldSink and so already exists when the
    // sink is set.
    JavaSidePayment() : m_oldSink(engine::Log::setSink([this](std::string_view line) { logged += line; })) {
        config::overrideServerHosts(servers.host());
        web.initialize("device-1");
        app->web = &web;
    }
    // This body runs before the members are destroyed, so neither app nor the log can reach web or
    // logged once they are gone.
    ~JavaSidePayment() override {
        app->web = nullptr;
        engine::Log::setSink(m_oldSink);
    }

    void SetUp() override {
        PhoneHostTest::SetUp();
        bool loggedIn = false;
        web.doGuestLogin([&](const LoginResult& reply) { loggedIn = reply.code == 0; });
        ASSERT_TRUE(runUntil([&] { return loggedIn; }));
        // Discards the calls recorded up to the end of the login, so that a test sees its own.
        jni::callStatic<std::string>("com/tarvo/jniutil/Calls", "take", "()Ljava/lang/String;");
    }

    // A call that gives no value reads as empty text, the same as no recorded calls.
    static std::string takeCalls() {
        return jni::callStatic<std::string>("com/tarvo/jniutil/Calls", "take", "()Ljava/lang/String;").value_or("");
    }

    sandbox::Sandbox servers;
    WebManager web;
    std::string logged;

private:
    engine::Log::Sink m_oldSink;
};

TEST_F(JavaSidePayment, AWeChatPurchaseGoesThroughTheKitAndIsDeliveredByTheServer) {
    Counted delivered(NTF_DELIVER_SUCCESS.name);
    PaymentPlatformAndroid::getInstance()->startPay(GoodsName::Beans50, PayType::WeChat);
    EXPECT_TRUE(runUntil([&] { return delivered.times > 0; }));

    const auto order = servers.web().requests("/pay/wechat/getorder");
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0].text("productid"), "orvantelumhd_dou50");
    const auto kit = takeCalls();
    // MatchesRegex has to match the whole text, so an entry ahead of the WeChat one fails it.
    EXPECT_THAT(kit, testing::MatchesRegex("wechat sandbox nP[^ ]+ sandbox P[^ ]+ [0-9]+ [^ ]+"));
    EXPECT_GE(servers.web().count(kDeliver), 1u);
    EXPECT_THAT(logged, testing::HasSubstr("Analytics >>> pay 50.00 31 50万豆 1 50.00"));
}

TEST_F(JavaSidePayment, AKitsEndInARunThatStartedNoPaymentStillAsksForDeliveries) {
    ASSERT_TRUE(jni::callStatic<void>("com/tarvo/sdk/ali/AliSdkUtil", "onPayComplete", "()V"));
    EXPECT_TRUE(runUntil([&] { return servers.web().count(kDeliver) > 0; }));
}

}  // namespace
