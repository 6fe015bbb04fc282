/*
 * Plays account journeys through the game's screens against the sandbox server. A test taps and
 * types by the text on the screen, scripts a reply where it wants a failure, and then compares
 * what the player sees, what the models and settings keep, which requests were made and what the
 * server holds. The fixture enters the hall before each test. Afterwards it searches the log, the
 * settings and the data folder for secrets, so a journey that types a new one has to add it to the
 * list in TearDown or check it itself.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <mutex>

#include "Account/Login/AccountCell.h"
#include "Account/Model/RealNameModel.h"
#include "Account/Model/RemoteModel.h"
#include "Account/Security/CertificationDialog.h"
#include "App/Model/UserModel.h"
#include "App/Util/Base64.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/KeyValueStore.h"
#include "Engine/Widgets/EditBox.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "LocalStorage/ReaderWriter.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/SecurityEvents.h"
#include "Tests/Support/Heard.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"
#include "Tools/Sandbox/Text.h"
#include "UI/Dialogs/ErrorDialogs.h"

namespace {

constexpr auto kPhone = "13800000000";
constexpr auto kCode = "123456";
// Eighteen digits: the certification journey drops the first to get a number that the form
// refuses.
constexpr auto kIdNumber = "430100190001010012";
constexpr auto kLegalName = "张三丰";

// The ways in which a secret could be read: as it is, and as Base64 at each of the three offsets where it may start.
std::vector<std::string> readableForms(const std::string& secret) {
    std::vector<std::string> forms{secret};
    // Base64 turns three bytes into four characters, so how a secret looks inside a longer text
    // depends on its position modulo three. The zero bytes in front stand for the one or two
    // neighbours that share its first group.
    for (std::size_t offset = 0; offset < 3; ++offset) {
        const std::string encoded = util::base64::encode(std::string(offset, '\0') + secret);
        // Keeps the groups made of the secret's bytes alone. For "secret1" at offset 2, `first` is
        // 4 and `end` is 12, which leaves eight characters.
        const std::size_t first = (offset + 2) / 3 * 4;
        const std::size_t end = (offset + secret.size()) / 3 * 4;
        // Shorter pieces are dropped, as they could turn up in a text by chance. "secret1" at
        // offset 1 has only the characters from 4 to 8 and adds no form.
        if (end >= first + 8) forms.push_back(encoded.substr(first, end - first));
    }
    return forms;
}

// Keeps what is logged while it lives, and passes it on.
class LogCopy {
public:
    LogCopy() {
        // The earlier sink is called before the lock is taken, so its code never runs under this
        // mutex. The mutex keeps text() apart from lines logged on other threads.
        m_previous = engine::Log::setSink([this](std::string_view line) {
            if (m_previous) m_previous(line);
            const std::lock_guard lock(m_mutex);
            m_text.append(line).push_back('\n');
        });
    }
    // The sink captures `this`, so it must not outlive the object.
    ~LogCopy() { engine::Log::setSink(m_previous); }

    std::string text() const {
        const std::lock_guard lock(m_mutex);
        return m_text;
    }

private:
    engine::Log::Sink m_previous;
    mutable std::mutex m_mutex;
    std::string m_text;
};

struct AccountJourneys : testing::Test {
    AccountJourneys() { game.enterHall(); }

    // Whatever a journey typed or was sent stays out of the log and out of the data folder, where only the settings'
    // own encoding would stand between it and a reader. The sandbox keeps its own files there, and the server's
    // notice, kept among the settings, gives the code to testers.
    void TearDown() override {
        // The session is read from the server's record when the test has ended, so it is the one
        // that the player has by then.
        std::vector<std::string> secrets{kCode, kIdNumber, kLegalName, game.sandbox().world()->me().session};
        for (const char* password : {"secret1", "secret2", "secret3", "wrong1", "remembered"})
            secrets.push_back(password);
        std::vector<std::pair<std::string, std::string>> places{{"the log", log.text()}};
        for (const auto& [key, value] : engine::KeyValueStore::getInstance()->entries()) {
            // Names and values are stored encoded. They are decoded here, since a search of the
            // encoded text would find nothing and prove nothing.
            const std::string name = util::ReaderWriter::Decode(key);
            if (name != "apponlinevars_data") places.emplace_back("setting " + name, util::ReaderWriter::Decode(value));
        }
        const std::filesystem::path folder = engine::Files::dataPath();
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            // Looks at the first part of the path below the data folder: "sandbox/x" gives
            // "sandbox" and is passed over.
            const bool isTheGames = file.path().lexically_relative(folder).begin()->string() != "sandbox";
            if (isTheGames && file.is_regular_file()) {
                places.emplace_back(file.path().string(), engine::Files::read(file.path()).value());
            }
        }
        for (const std::string& secret : secrets) {
            // An empty text is found in every place, so a missing session would otherwise be
            // reported as a leak everywhere.
            ASSERT_FALSE(secret.empty());
            // The settings file holds that notice in the store's encoding.
            const auto forms = secret == kCode ? std::vector{secret} : readableForms(secret);
            for (const std::string& form : forms) {
                for (const auto& [place, text] : places) {
                    EXPECT_EQ(text.find(form), std::string::npos) << secret << " as " << form << " in " << place;
                }
            }
        }
    }

    sandbox::WebServer& web() { return game.sandbox().web(); }
    static LocalStorageModel& storage() { return model<LocalStorageModel>(); }

    // Finds the box by its placeholder, so it is meant for a box that is still empty. The newline
    // ends the typing.
    void fill(const std::string& placeholder, const std::string& text) {
        game.tap(placeholder);
        game.type(text + "\n");
    }

    // Serves both registration and the upgrade of a guest, and leaves the player online as
    // "abc123" with "secret1". The first tap on the button comes before the agreement is ticked
    // and must be refused; the image tapped next is the tick box. Being online is not enough to go
    // on, because the journeys also read the recorded login.
    void signUpAs(AccountDialog dialog, const std::string& button) {
        dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, dialog);
        fill("用户名:字母开头", "abc123");
        fill("密码:6-16位", "secret1");
        game.tap(button);
        game.expect("请勾选用户服务协议");
        game.tap("bg/bg_brown_light_round.png");
        game.tap(button);
        game.waitUntil([] { return storage().hasRecordLogin() && model<RemoteModel>().getIsOnline(); }, "the account");
        game.wait(1);
    }

    // Declared before the game, so it is there when the game starts and is destroyed after the
    // game has gone.
    LogCopy log;
    Driver game{{.server = Driver::Server::Sandbox}};
};

// The refused login must bring the dialog back with the name kept, the password emptied and
// nothing left waiting.
TEST_F(AccountJourneys, RegisteringLogsInAndAWrongPasswordReopensTheLoginDialog) {
    signUpAs(AccountDialog::Regist, "同意并注册");
    game.expect("登录成功");

    dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::Login);
    web().script("/account/login", {sandbox::Reply::refusal(1002, "密码错误")});
    fill("用户名", "abc123");
    fill("密码", "wrong1");
    game.tap("登 录");
    game.expect("密码错误");
    const auto boxes = game.shown<engine::EditBox>();
    // Stops the test here if the count differs, since the lines below index the boxes: the name
    // first, then the password.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->getText(), "abc123");
    EXPECT_EQ(boxes[1]->getText(), "");
    EXPECT_FALSE(isWaiting());
}

// The two ways are a change from the security screen, while logged in, and a reset from the login
// dialog with the phone number. Each must also replace the password that the game remembers, or
// the next login would use the old one.
TEST_F(AccountJourneys, AGuestUpgradesBindsAPhoneAndReplacesThePasswordBothWays) {
    const Money before = model<UserModel>().getMyGameInfo().money;
    signUpAs(AccountDialog::Upgrade, "升级账号");
    EXPECT_GT(model<UserModel>().getMyGameInfo().money, before);

    dispatchEvent(EVT_REAL_NAME_INFO);
    game.tap("绑定手机");
    fill("请输入手机号", kPhone);
    game.tap("获取验证码");
    // While the countdown shows, a tap on the button must not ask for a second code, which the
    // count below confirms.
    game.tap("重新获取(59s)");
    EXPECT_EQ(web().count("/safe/mobile/bind/verifycode"), 1u);
    fill("请输入验证码", kCode);
    // A scripted reply is used up by one request: the first tap is refused, and the second gets
    // the server's usual answer and binds the phone.
    web().script("/safe/mobile/bind/validate", {sandbox::Reply::refusal(1321, "请重试")});
    game.tap("绑  定");
    game.expect("请重试");
    game.tap("绑  定");
    game.expect("手机号绑定成功！");

    dispatchEvent(EVT_REAL_NAME_INFO);
    game.expect("（7天后可解绑）");
    game.tap("修改密码");
    game.tap("邮箱修改密码");
    // No address is bound to this account, so the way by email ends in a message and the phone is
    // used instead.
    game.expect("您没有绑定邮箱");
    game.tap("手机修改密码");
    fill("请输入验证码", kCode);
    fill("密码为6-16位", "secret2");
    game.tap("确定");
    game.expect("密码修改成功");
    EXPECT_EQ(storage().getRecordPassword(), "secret2");

    dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::Login);
    game.tap("忘记密码");
    game.tap("手机找回密码");
    fill("请输入手机号", kPhone);
    fill("请输入验证码", kCode);
    game.tap("验  证");
    fill("密码为6-16位", "secret3");
    // The countdown event arrives while the new password is already typed, and the reset must
    // still go through.
    dispatchEvent(NTF_CODE_COUNT_DOWN_START, SecurityDialog::ResetPassword);
    game.tap("确定");
    game.expect("密码重置成功");
    EXPECT_EQ(storage().getRecordAccountInfo().at(0).password, "secret3");
}

TEST_F(AccountJourneys, TheBoundAddressReplacesThePasswordBothWays) {
    constexpr auto kAddress = "mayou@example.com";
    signUpAs(AccountDialog::Upgrade, "升级账号");
    dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, SecurityDialog::BindEmail);
    fill("请输入邮箱", kAddress);
    game.tap("获取验证码");
    fill("请输入验证码", kCode);
    game.tap("绑  定");
    game.expect("邮箱绑定成功！");

    dispatchEvent(EVT_REAL_NAME_INFO);
    game.tap("修改密码");
    game.tap("邮箱修改密码");
    fill("请输入验证码", kCode);
    fill("密码为6-16位", "secret2");
    game.tap("确定");
    game.expect("密码修改成功");
    EXPECT_EQ(storage().getRecordPassword(), "secret2");

    // Listens for the event that opens the form for the new password, to check that it carries the
    // address and no phone number.
    Heard form(NTF_RESET_PWD_SHOW);
    dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::Login);
    game.tap("忘记密码");
    game.tap("邮箱找回密码");
    fill("请输入邮箱", kAddress);
    fill("请输入验证码", kCode);
    game.tap("验  证");
    ASSERT_EQ(form.all.size(), 1u);
    EXPECT_EQ(form.all[0].method, RESET_PASSWORD_METHOD::Email);
    EXPECT_EQ(form.all[0].email, kAddress);
    EXPECT_EQ(form.all[0].phone, "");
    fill("密码为6-16位", "secret3");
    game.tap("确定");
    game.expect("密码重置成功");
    EXPECT_EQ(storage().getRecordAccountInfo().at(0).password, "secret3");
    // One request comes from the change and one from the reset. None may go to the phone's route,
    // which would mean that the method was lost on the way.
    EXPECT_EQ(web().count("/safe/emailbox/findpwd/resetpwd"), 2u);
    EXPECT_EQ(web().count("/safe/mobile/findpwd/resetpwd"), 0u);
}

// The refused code request must leave the button ready for another tap at once, with no countdown
// in the way.
TEST_F(AccountJourneys, AnAddressIsBoundAndUnboundAndAFailedCodeRequestMayBeRepeated) {
    dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, SecurityDialog::BindEmail);
    fill("请输入邮箱", "mayou@example.com");
    web().script("/safe/emailbox/bind/verifycode", {sandbox::Reply::refusal(1, "发送失败")});
    game.tap("获取验证码");
    game.expect("发送失败");
    game.tap("获取验证码");
    game.expect("验证码已发送");
    fill("请输入验证码", kCode);
    game.tap("绑  定");
    game.expect("邮箱绑定成功！");

    // Just after a binding the screen offers to unbind only some days later. A time of zero makes
    // the button available now.
    model<UserModel>().setUnbindEmailTime(0);
    dispatchEvent(EVT_REAL_NAME_INFO);
    game.tap("解绑");
    fill("请输入验证码", kCode);
    game.tap("解  绑");
    game.expect("邮箱解绑成功！");
    EXPECT_EQ(model<UserModel>().getMyUserInfo().email, "");
}

// A change to the account whose answer is lost is not sent again, which the server would refuse as done already: the
// account is asked after, and the player sees what the server did. One that did not arrive may be tried again.
TEST_F(AccountJourneys, ABindingWhoseAnswerIsLostShowsWhatTheServerDid) {
    constexpr auto kAddress = "mayou@example.com";
    // Returns a copy of the server's record as it is at the call, so it is called afresh for each
    // check.
    const auto me = [this] { return game.sandbox().world()->me(); };
    dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, SecurityDialog::BindPhone);
    fill("请输入手机号", kPhone);
    game.tap("获取验证码");
    fill("请输入验证码", kCode);
    // The server carries out the request and its answer is cut off. The game must find the binding
    // by asking after the account, and the count of one shows that it did not send the change
    // twice.
    web().script("/safe/mobile/bind/validate", {sandbox::Reply::usual().cut()});
    game.tap("绑  定");
    game.expect("手机号绑定成功！");
    EXPECT_EQ(me().mobile, kPhone);
    EXPECT_EQ(model<UserModel>().getMyUserInfo().mobile, kPhone);
    EXPECT_EQ(web().count("/safe/mobile/bind/validate"), 1u);

    dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, SecurityDialog::BindEmail);
    fill("请输入邮箱", kAddress);
    game.tap("获取验证码");
    fill("请输入验证码", kCode);
    // Here the request fails without taking effect: the address stays empty, the failure is shown,
    // and it is left to the player to try again.
    web().script("/safe/emailbox/bind/validate", {sandbox::Reply::status(502)});
    game.tap("绑  定");
    game.expect("哎呀，网络实在太差啦，多试几次吧！");
    EXPECT_EQ(model<UserModel>().getMyUserInfo().email, "");
    EXPECT_EQ(web().count("/safe/emailbox/bind/validate"), 1u);
    // Clears the error dialog away, so that the next tap reaches the form beneath it.
    for (auto* dialog : game.shown<CommonErrorDialog>()) dialog->removeFromParent();
    game.tap("绑  定");
    game.expect("邮箱绑定成功！");
    EXPECT_EQ(me().email, kAddress);

    model<UserModel>().setUnbindPhoneTime(0);
    dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, SecurityDialog::UnbindPhone);
    fill("请输入验证码", kCode);
    // The same loss in the other direction: success now means that the number is gone, both on the
    // server and in the game.
    web().script("/safe/mobile/unbind/validate", {sandbox::Reply::usual().cut()});
    game.tap("解  绑");
    game.expect("手机号解绑成功！");
    EXPECT_EQ(me().mobile, "");
    EXPECT_EQ(model<UserModel>().getMyUserInfo().mobile, "");
    EXPECT_FALSE(isWaiting());
}

TEST_F(AccountJourneys, APasswordChangeWhoseAnswerIsLostShowsWhatTheServerDid) {
    signUpAs(AccountDialog::Upgrade, "升级账号");
    dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, SecurityDialog::BindPhone);
    fill("请输入手机号", kPhone);
    game.tap("获取验证码");
    fill("请输入验证码", kCode);
    game.tap("绑  定");
    game.expect("手机号绑定成功！");
    // Walks the whole way from the security screen, so it can be used again after an earlier
    // change has closed its dialogs.
    const auto changeTo = [this](const std::string& password) {
        dispatchEvent(EVT_REAL_NAME_INFO);
        game.tap("修改密码");
        game.tap("手机修改密码");
        fill("请输入验证码", kCode);
        fill("密码为6-16位", password);
        game.tap("确定");
    };
    // Compares digests in the server's record and makes no login, which would itself disturb the
    // state under test.
    const auto logsInWith = [this](const std::string& password) {
        return game.sandbox().world()->me().passwordDigest == sandbox::sha256(password);
    };

    web().script("/safe/mobile/findpwd/resetpwd", {sandbox::Reply::usual().cut()});
    changeTo("secret2");
    game.expect("密码修改成功");
    EXPECT_TRUE(logsInWith("secret2"));
    EXPECT_EQ(storage().getRecordPassword(), "secret2");
    EXPECT_EQ(web().count("/safe/mobile/findpwd/resetpwd"), 1u);
    EXPECT_FALSE(isWaiting());
    // The first message has to leave the screen, or the last check for the same text could be met
    // by it.
    game.expectGone("密码修改成功");

    web().script("/safe/mobile/findpwd/resetpwd", {sandbox::Reply::status(502)});
    changeTo("secret3");
    game.expect("哎呀，网络实在太差啦，多试几次吧！");
    // After a change that failed, the server and the remembered login must still agree on the old
    // password.
    EXPECT_TRUE(logsInWith("secret2"));
    EXPECT_EQ(storage().getRecordPassword(), "secret2");
    for (auto* dialog : game.shown<CommonErrorDialog>()) dialog->removeFromParent();
    // The form is still open with "secret3" in it, so the button alone repeats the request.
    game.tap("确定");
    game.expect("密码修改成功");
    EXPECT_TRUE(logsInWith("secret3"));
    EXPECT_EQ(storage().getRecordPassword(), "secret3");
    // Still logged in: what follows is answered for this player.
    EXPECT_TRUE(model<RemoteModel>().getIsOnline());
    dispatchEvent(EVT_REAL_NAME_INFO);
    game.expect("修改密码");
}

// A reset of another account's password whose answer is lost is not found out by logging in to it: that login would
// take the place of the one that plays. The failure stands, and the player stays who they were.
TEST_F(AccountJourneys, AResetOfAnotherAccountWhoseAnswerIsLostLeavesThePlayerLoggedIn) {
    constexpr auto kOtherPhone = "13900000000";
    signUpAs(AccountDialog::Upgrade, "升级账号");
    {
        // The block ends the life of this handle, and of the reference taken from it, before the
        // game goes on.
        auto world = game.sandbox().world();
        sandbox::Player& other = world->addPlayer();
        other.account = "other1";
        other.passwordDigest = sandbox::sha256("remembered");
        other.mobile = kOtherPhone;
    }
    const std::string session = model<RemoteModel>().getSession();
    // Counted beforehand, because entering the hall and signing up may have made logins of their
    // own. The check below asks that none was added.
    const std::size_t logins = web().count("/account/login");

    dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::Login);
    game.tap("忘记密码");
    game.tap("手机找回密码");
    fill("请输入手机号", kOtherPhone);
    fill("请输入验证码", kCode);
    game.tap("验  证");
    fill("密码为6-16位", "secret3");
    web().script("/safe/mobile/findpwd/resetpwd", {sandbox::Reply::usual().cut()});
    game.tap("确定");
    game.expect("哎呀，网络实在太差啦，多试几次吧！");
    // The reset did take effect on the server, yet the game may only say that it does not know:
    // the session, the name and the online state checked below stay those of "abc123".
    EXPECT_EQ(game.sandbox().world()->findPlayer(&sandbox::Player::account, "other1")->passwordDigest,
              sandbox::sha256("secret3"))
        << "the server made the reset";
    EXPECT_EQ(web().count("/account/login"), logins);
    EXPECT_EQ(model<RemoteModel>().getSession(), session);
    EXPECT_EQ(model<UserModel>().getMyUserInfo().accountName, "abc123");
    EXPECT_TRUE(model<RemoteModel>().getIsOnline());
    EXPECT_FALSE(game.sees("密码重置成功"));
}

TEST_F(AccountJourneys, BalancesAreFetchedAgainAndTheGiftQueryMovesThePopUpsOn) {
    // Changed on the server alone, so the game can show 5 and 7 only by fetching them again.
    game.sandbox().world()->me().money = 5;
    game.sandbox().world()->me().coin = 7;
    Counted movedOn("NTF_CHECK_POP_QUEUE");
    dispatchEvent(EVT_GET_GAMEINFO, model<UserModel>().getMyUserId());
    dispatchEvent(EVT_GET_USERINFO, model<UserModel>().getMyUserId());
    dispatchEvent(EVT_NEW_PLAYER_GIFT_BAG);
    game.wait(1);
    EXPECT_EQ(model<UserModel>().getMyGameInfo().money, 5u);
    EXPECT_EQ(model<UserModel>().getMyUserInfo().coin, 7u);
    // Exactly one step: none would leave the queue of pop-ups standing, and two would skip one.
    EXPECT_EQ(movedOn.times, 1);

    dispatchEvent(NTF_NEW_PLAYER_GIFT_BAG, QYNEWPLAYERINFO{.newPlayer = true});
    game.expect("立即开始");
}

TEST_F(AccountJourneys, AUserNameStartingWithADigitIsRefusedBeforeAnyRequest) {
    dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::Regist);
    fill("用户名:字母开头", "1abcde");
    fill("密码:6-16位", "secret1");
    game.tap("bg/bg_brown_light_round.png");
    game.tap("同意并注册");
    game.expect("用户名必须以字母开头");
    // A tap near the corner, outside the form. The registration dialog must still be there
    // afterwards.
    game.tap(Vec2{10, 10});
    game.wait(1);
    EXPECT_EQ(web().count("/account/register"), 0u);
    game.expect("同意并注册");
}

TEST_F(AccountJourneys, FourLoginsInTurnLeaveTheLastThreeAndNoPasswordInSettingsOrLog) {
    std::string logged;
    // Replaces the fixture's sink without passing lines on, so the fixture's copy hears nothing
    // until the old sink is put back. This test therefore searches its own text at the end.
    const auto oldSink = engine::Log::setSink([&logged](std::string_view line) { logged.append(line) += '\n'; });
    const auto password = [](int n) { return "pw" + std::to_string(n) + "Secret"; };
    const auto name = [](int n) { return "player" + std::to_string(n); };
    for (int n = 1; n <= 4; ++n) {
        auto& player = game.sandbox().world()->addPlayer();
        player.account = name(n);
        player.passwordDigest = sandbox::sha256(password(n));
    }
    for (int n = 1; n <= 4; ++n) {
        dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::Login);
        fill("用户名", name(n));
        fill("密码", password(n));
        game.tap("登 录");
        // Waits for the recorded name as well, since the player is already online from the login
        // before and that alone would end the wait too early.
        game.waitUntil([&] { return storage().getRecordUserName() == name(n) && model<RemoteModel>().getIsOnline(); },
                       "the login");
        game.wait(1);
    }
    // After the restart the game has just its stored settings to go by, and it must come back as
    // the fourth player.
    game.restart();
    game.enterHall();
    EXPECT_EQ(game.sandbox().world()->me().account, name(4));
    EXPECT_EQ(storage().getRecordUserName(), name(4));

    dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::SwitchAccount);
    game.wait(1);
    // Four logins with room for three: player1, the oldest, is dropped.
    EXPECT_EQ(game.shown<AccountCell>().size(), 3u);
    for (int n = 2; n <= 4; ++n) EXPECT_TRUE(game.sees(name(n))) << name(n);
    EXPECT_FALSE(game.sees(name(1)));

    engine::Log::setSink(oldSink);
    // Shows that the login requests did reach the log. Without it, an empty log would pass the
    // checks for passwords below.
    EXPECT_NE(logged.find("/account/login"), std::string::npos);
    for (int n = 1; n <= 4; ++n) {
        const auto inBase64 = util::base64::encode(password(n));
        EXPECT_EQ(logged.find(password(n)), std::string::npos) << password(n);
        EXPECT_EQ(logged.find(inBase64), std::string::npos) << inBase64;
        // Searches the decoded values, as the stored encoding would hide a password from a plain
        // search.
        for (const auto& [key, value] : engine::KeyValueStore::getInstance()->entries()) {
            const auto decoded = util::ReaderWriter::Decode(value);
            EXPECT_EQ(decoded.find(password(n)), std::string::npos) << util::ReaderWriter::Decode(key);
            EXPECT_EQ(decoded.find(inBase64), std::string::npos) << util::ReaderWriter::Decode(key);
        }
    }
}

TEST_F(AccountJourneys, ASwipeDeletesARememberedAccountAndATapLogsIn) {
    // The list shows the newest first, so the rows are user3, user2 and user1.
    for (const UserId id : {1, 2, 3})
        storage().saveRecordAccountInfo({"user" + std::to_string(id), "remembered", "n", id});
    dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::SwitchAccount);
    game.wait(1);
    Heard logins(EVT_COMMON_LOGIN);
    // Taken before the swipe, which moves the row. The later taps use the same spot on the screen.
    const Vec2 middleRow = game.shown<AccountCell>().at(1)->getWorldBox().center();

    game.drag(middleRow, middleRow - Vec2{60, 0});
    game.wait(1);
    // The swipe to the left uncovers the delete button at the right end of the row. Neither the
    // swipe nor this tap may count as a login.
    game.tap(middleRow + Vec2{250, 0});
    game.wait(1);
    EXPECT_FALSE(storage().hasAccountInfo(2));
    EXPECT_TRUE(logins.all.empty());

    // The rows have closed up after the deletion, so the spot that held user2 now holds user1.
    game.tap(middleRow);
    ASSERT_EQ(logins.all.size(), 1u);
    EXPECT_EQ(logins.all[0].username, "user1");
}

TEST_F(AccountJourneys, OnlyClosingTheCertificationResumesTheActionAndTheRecordIsMasked) {
    Counted resumed("RESUME");
    // Names the event to send once the player closes the dialog. Going back must send it exactly
    // once.
    model<RealNameModel>().notifyRealNameAuth({"RESUME"});
    game.back();
    EXPECT_EQ(resumed.times, 1);

    model<RealNameModel>().notifyRealNameAuth({"RESUME"});
    fill("请输入真实姓名", kLegalName);
    // Seventeen digits are refused by the form itself, and the count below shows that nothing was
    // sent.
    fill("请输入身份证号", std::string(kIdNumber).substr(1));
    game.tap("提交信息");
    game.expect("请输入正确的身份证号！");
    EXPECT_EQ(web().count("/realname/auth"), 0u);

    // A refusal leaves the form open with what was typed.
    auto* form = game.shown<CertificationDialog>().at(0);
    // Set through its tag, because the box already holds text and can no longer be found by its
    // placeholder.
    form->getEditBox(CertificationDialog::kIdTag)->setText(kIdNumber);
    web().script("/realname/auth", {sandbox::Reply::refusal(1, "身份信息不匹配")});
    game.tap("提交信息");
    game.expect("身份信息不匹配");
    ASSERT_EQ(game.shown<CertificationDialog>().size(), 1u);
    EXPECT_EQ(form->getEditText(CertificationDialog::kNameTag), kLegalName);
    EXPECT_EQ(form->getEditText(CertificationDialog::kIdTag), kIdNumber);

    game.tap("提交信息");
    game.expect("实名信息提交成功");
    // Still the one from going back earlier: a successful submission does not resume the action.
    EXPECT_EQ(resumed.times, 1);
    const auto submission = web().requests("/realname/auth").back();
    EXPECT_EQ(submission.text("name"), kLegalName);
    EXPECT_EQ(submission.text("id"), kIdNumber);

    dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, SecurityDialog::Certification);
    game.expect("张* *");
    // Four digits stay at either end and the ten between them become stars, while the name keeps
    // its first character.
    game.expect("4301**********0012");

    // Four digits from either end would show a number as short as "123" in full, so it must appear
    // as stars alone.
    model<RealNameModel>().setRealNameInfo({RealNameStatus::Certified, "123", "Ann"});
    dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, SecurityDialog::Certification);
    game.expect("：A* *");
    game.expect("身份证号：***");
}

TEST_F(AccountJourneys, ANicknameIsCheckedFirstAndMayBeSentAgain) {
    // An empty name, one of six characters and one with a space must each be stopped before a
    // request is made.
    for (const auto* bad : {"", "一二三四五六", "a b"}) dispatchEvent(EVT_MODIFY_USERINFO, ProfileChange{bad});
    web().script("/modify/nick", {sandbox::Reply::refusal(1, "昵称已存在")});
    dispatchEvent(EVT_MODIFY_NICK, "麻友");
    game.expect("昵称已存在");
    // Five characters are still accepted. The refusal was used up by the name before, so this one
    // reaches the server's usual answer.
    dispatchEvent(EVT_MODIFY_NICK, "一二三四五");
    game.wait(1);
    EXPECT_EQ(web().count("/modify/userinfo"), 0u);
    EXPECT_EQ(model<UserModel>().getMyUserInfo().nickName, "一二三四五");
}

}  // namespace
