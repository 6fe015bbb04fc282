/*
 * Runs the client's login flow against a sandbox web server and game server. The fixture enters
 * the hall before each test, which already makes one guest login, so request counts and model
 * contents start from that session and not from nothing. A test then scripts the server's next
 * replies if it needs to, dispatches a login event and steps the game's time. The outcome is read
 * from the models, from the requests the web server recorded and from the notifications heard on
 * the way.
 */
#include <gtest/gtest.h>

#include "Account/Model/RemoteModel.h"
#include "App/Framework/App.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/AccountEvents.h"
#include "Shop/Model/PropModel.h"
#include "Tests/Support/Heard.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"
#include "UI/Dialogs/ErrorDialogs.h"
#include "Welfare/Model/TaskModel.h"

namespace {

using sandbox::Reply;

constexpr auto kLogin = "/account/login";

struct LoginControllerTest : testing::Test {
    LoginControllerTest() { game.enterHall(); }

    sandbox::WebServer& web() { return game.sandbox().web(); }

    // The guest's account gets a name on the server, and the player logs in with it.
    void logInByName() {
        // Counts from here on, so the finish of the guest login made by the fixture cannot end the
        // wait below.
        Counted finished(NTF_LOGIN_FINISH.name);
        app->web->doGuestUpgrade("abc123", "secret1", {});
        game.wait(0.5);
        dispatchEvent(EVT_COMMON_LOGIN, Credentials{"abc123", "secret1"});
        game.waitUntil([&] { return finished.times > 0; }, "the login");
    }

    Driver game{{.server = Driver::Server::Sandbox}};
};

TEST_F(LoginControllerTest, AFirstLaunchLogsInAsAGuestAndRemembersNothing) {
    EXPECT_TRUE(model<RemoteModel>().getIsGuest());
    EXPECT_EQ(model<UserModel>().getMyUserId(), game.sandbox().world()->me().id);
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, 88000u);
    EXPECT_FALSE(model<LocalStorageModel>().hasRecordLogin());
    EXPECT_FALSE(model<LocalStorageModel>().hasRecordAccount());
}

TEST_F(LoginControllerTest, AnAccountLoginIsRepeatedAtTheNextLaunch) {
    logInByName();
    game.restart();
    game.enterHall();

    // The counts span both launches: the one guest login is the fixture's, and the two account
    // logins are the one in logInByName and the one made by the restart. The last request must
    // therefore be the automatic one, and its password can only come from what the client stored.
    EXPECT_EQ(web().count("/account/guestlogin"), 1u);
    ASSERT_EQ(web().count(kLogin), 2u);
    EXPECT_EQ(web().requests(kLogin).back().text("passwd"), "secret1");
    EXPECT_FALSE(model<RemoteModel>().getIsGuest());
    EXPECT_EQ(model<UserModel>().getMyUserInfo().accountName, "abc123");
    EXPECT_EQ(model<LocalStorageModel>().getRecordAccountInfo().size(), 1u);
}

TEST_F(LoginControllerTest, ARefusedLoginLeavesNothingOfTheLastAccount) {
    logInByName();
    game.wait(1);
    // Gives the old account a prop and a task, so that the zero and the empty list checked below
    // show a real clearing.
    model<PropModel>().increasePropNum(PropId::Rose, 3);
    model<TaskModel>().updateTaskList({QYTASK{}});
    web().forgetRequests();
    web().script(kLogin, {Reply::refusal(1002, "密码错误")});
    Heard failures(NTF_LOGIN_FAILED);

    dispatchEvent(EVT_COMMON_LOGIN, Credentials{"other1", "wrong1"});
    // Sent while the first login is still unanswered. It must be dropped, which the single request
    // and the single failure, for other1, confirm.
    dispatchEvent(EVT_COMMON_LOGIN, Credentials{"dropped", "wrong2"});
    game.expect("点 击 登 录");
    game.wait(1);

    EXPECT_EQ(web().count(kLogin), 1u);
    ASSERT_EQ(failures.all.size(), 1u);
    EXPECT_EQ(failures.all[0].username, "other1");
    EXPECT_EQ(failures.all[0].message, "密码错误");
    EXPECT_EQ(model<PropModel>().getPropNum(PropId::Rose), 0);
    EXPECT_TRUE(model<TaskModel>().getTaskList().empty());

    Heard dialogs(NTF_ACCOUNT_DIALOG_SHOW);
    dispatchEvent(EVT_AUTO_LOGIN);
    EXPECT_EQ(dialogs.all, std::vector{AccountDialog::Login});
}

TEST_F(LoginControllerTest, OnlyAnExpiredSessionSendsThePlayerBackToTheHall) {
    // The replies are used in order: -102 answers the first check and must leave the player in the
    // room, -101 answers the second and must end the session. The tips are gathered over both
    // checks, so the single entry also shows that -102 gave none.
    web().script("/account/checklogin", {Reply::refusal(-102, ""), Reply::refusal(-101, "")});
    changeScene(SCENE::Room);
    Heard tips(NTF_FEEDBACK_DIALOG);

    dispatchEvent(EVT_CHECK_LOGIN);
    game.wait(1);
    EXPECT_EQ(currentScene(), SCENE::Room);

    dispatchEvent(EVT_CHECK_LOGIN);
    game.wait(1);
    EXPECT_EQ(currentScene(), SCENE::Hall);
    EXPECT_FALSE(model<RemoteModel>().getIsOnline());
    EXPECT_EQ(tips.all, std::vector{LoginFeedback::Disconnected});
}

// A success that gives no session, or no game server to take it to, fails as an unreadable reply does: the usual
// message, and no connection to anywhere.
TEST_F(LoginControllerTest, ALoginWithoutItsSessionOrServerFailsAndConnectsNowhere) {
    const std::string session = R"("session_key":"k")";
    // Names the port on which the sandbox really listens, so a connection made by mistake would be
    // accepted and counted.
    const std::string server =
        R"("connsvrd":{"host":"127.0.0.1","port":)" + std::to_string(game.sandbox().game().port()) + "}";
    for (const std::string& body :
         {std::string(R"({"code":0})"), R"({"code":0,)" + session + "}", R"({"code":0,)" + server + "}"}) {
        // Clears the dialogs of the round before, so the message expected below has to come from
        // this one.
        for (auto* dialog : game.shown<CommonErrorDialog>()) dialog->removeFromParent();
        const int connections = game.sandbox().game().connectionsAccepted();
        web().script(kLogin, {Reply::body(body)});
        Counted notLoggedIn(NTF_NOT_LOGIN_STATUS.name);

        dispatchEvent(EVT_COMMON_LOGIN, Credentials{"abc123", "secret1"});
        game.expect("哎呀，网络实在太差啦，多试几次吧！");
        // Leaves time for a late connection or a repeated notice to show up before the counts are
        // read.
        game.wait(12);
        EXPECT_EQ(notLoggedIn.times, 1) << body;
        EXPECT_EQ(game.sandbox().game().connectionsAccepted(), connections) << body;
        EXPECT_EQ(app->connectProxy->socket().GetState(), LinkState::Idle) << body;
        EXPECT_FALSE(game.sees("网络出问题啦，请重新登录。")) << body;
    }
}

}  // namespace
