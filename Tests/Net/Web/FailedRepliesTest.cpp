// Each command that a player starts, answered badly: whatever went wrong, the waiting layer goes, the player is told
// when he asked, and the same request can be made again at once.

#include <gmock/gmock.h>

#include "App/Model/UserModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/ExchangeEvents.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/InvitedEvents.h"
#include "Shared/Events/MailEvents.h"
#include "Shared/Events/MammonEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shared/Events/PopQueueEvents.h"
#include "Shared/Events/PrivyEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/SecurityEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Shared/Events/TaskEvents.h"
#include "Shop/Model/FreeMoneyModel.h"
#include "Shop/Payment/PaymentDialog.h"
#include "Tests/Support/Soak.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"
#include "UI/Dialogs/ErrorDialogs.h"
#include "UI/Overlays/Waiting.h"
#include "Welfare/Rewards/GetAwardsAction.h"

namespace {

using sandbox::Json;
using sandbox::Reply;

constexpr auto kNoAnswer = "哎呀，网络实在太差啦，多试几次吧！";
constexpr auto kPhone = "13800000000";
constexpr auto kMail = "a@b.cn";
constexpr auto kCode = "123456";

// What the player or the game does, the path that it asks, and whether a failure is the player's business.
struct Ask {
    std::string path;
    std::function<void()> start;
    bool isQuiet = false;
    // What the player is told of a failure.
    const char* told = kNoAnswer;
    // How long the request may come after its event, and after the same event once more.
    float delay = 0;
    float again = 0.5f;
    // A success is kept, and the same event then shows it without asking again.
    bool keepsSuccess = false;
    // A success without what it must carry is a failure that the player is told of.
    bool toldWhenIncomplete = false;
    // A change that the server made without its answer arriving is found out, and the player told of it so.
    const char* toldWhenMade = nullptr;

    Ask with(auto Ask::*member, auto value) && {
        this->*member = value;
        return std::move(*this);
    }
};

template <class Payload>
Ask ask(std::string path, const Event<Payload>& event, Payload payload) {
    return {std::move(path), [=] { dispatchEvent(event, payload); }};
}

Ask ask(std::string path, const Event<>& event) {
    return {std::move(path), [=] { dispatchEvent(event); }};
}

// A request of the game's own, whose failure it keeps to itself.
template <class... Arguments>
Ask quiet(Arguments... arguments) {
    Ask asked = ask(arguments...);
    asked.isQuiet = true;
    return asked;
}

// An order, asked for in the payment dialog, whose failure has its own toast. No earlier order is being delivered:
// the toast that announces it would take the place of the failure's.
Ask payWith(std::string path, PayType channel, Driver& game) {
    return Ask{
        std::move(path),
        [channel, &game] {
            game.sandbox().web().always("/pay/purchase_deliver", Reply::json({{"code", 0}, {"orders", Json::array()}}));
            model<LocalStorageModel>().setPayType(static_cast<int>(channel));
            dispatchEvent(EVT_PAY, GoodsName::Beans5);
            game.tap("确认支付");
        }}
        .with(&Ask::told, "生成订单失败，请稍后再试。");
}

std::vector<Ask> everyAsk(Driver& game) {
    return {
        ask("/package/info", EVT_GET_PROPS_INFO, RequestMode::Visible),
        ask("/lobby/reset/score", EVT_ERASE_SCORE),
        ask("/lobby/reset/escape", EVT_ERASE_ESCAPE),
        ask("/shop/config", EVT_GET_SHOPCONFIG, ShopConfigRequest{.config = 1, .silent = false}),
        ask("/shop/buy", EVT_PROP_BUY, PropPurchase{"prop_1010", 2}),
        ask("/ticket/cfg", EVT_EXCHANGE, QYEXCHANGEREQUEST{.type = ExchangeRequestType::GoodsList}),
        ask("/ticket/exchange/record", EVT_EXCHANGE,
            QYEXCHANGEREQUEST{.type = ExchangeRequestType::Records, .page = 1}),
        ask("/ticket/dou2prop/deliver", EVT_EXCHANGE,
            QYEXCHANGEREQUEST{.type = ExchangeRequestType::PropByMoney, .goodsId = "beanticket", .num = 3}),
        ask("/sign/signinfo", EVT_GET_SIGNINFO),
        ask("/sign/sign", EVT_SIGN_OPT),
        ask("/sign/retroactive", EVT_RESIGN),
        ask("/task/info", EVT_TASK_INFO),
        ask("/task/reward", EVT_TASK_REWARD, std::string("1")),
        ask("/sevendays/info", EVT_SEVEN_DAYS_GIFTS_INFO, RequestMode::Visible),
        ask("/sevendays/reward", EVT_SEVEN_DAYS_GIFTS_REWARD),
        ask("/bet/cfg", EVT_BET_CONFIG, BET_GRADE::None),
        ask("/bet/record", EVT_BET_RECORD),
        ask("/freemoney/info", EVT_GET_FREEMONEY),
        ask("/mail/list", EVT_MAIL_UPDATE_LIST),
        ask("/mail/detail", EVT_MAIL_DETAIL, std::string("3")),
        ask("/mail/attach", EVT_MAIL_ATTACH, std::string("3")),
        ask("/mail/delete", EVT_MAIL_DELETE, std::string("3")),
        ask("/privy/cfg", EVT_PRIVY_CONFIG),
        ask("/privy/rule/cfg", EVT_PRIVY_RULE_CONFIG, PrivyRuleRequest{0, PLAY_TYPE::ChangSha}),
        ask("/privy/roominfo", EVT_PRIVY_ROOM_INFO, 654321),
        ask("/privy/jointable", EVT_PRIVY_JOIN_TABLE, 654321),
        ask("/report/abstract", EVT_GET_PRIVY_RECORD_ABSTRACT),
        ask("/report/detail", EVT_GET_PRIVY_RECORD_DETAIL, std::string("R1")),
        ask("/modify/gender", EVT_MODIFY_GENDER, 1),
        ask("/modify/avatar/internal", EVT_MODIFY_FACE, std::string("face")),
        ask("/firstcharge/info", EVT_GET_FIRSTPURCHASE_INFO).with(&Ask::keepsSuccess, true),
        ask("/firstcharge/bankrupt/check", EVT_GET_BROKEN_FIRSTPURCHASE),
        ask("/lobby/competition/cfg", EVT_GET_COMPETITION_CFG, RequestMode::Visible),
        ask("/activitycenter/play/cfg", EVT_GET_DUELMATCH_CONFIG, RequestMode::Visible),
        ask("/activitycenter/info", EVT_GET_ACTIVITY_INFO, ActivityRequest::ByPlayer),
        ask("/lobby/mammon/deposit", EVT_MAMMON_DEPOSIT, QYMAMMONDEPOSIT{1301, 6000}),
        ask("/game/enterroom", EVT_COMMON_ENTER, 1301),
        ask("/game/quickenterroom", EVT_QUICK_ENTER, std::optional<PLAY_TYPE>()),
        ask("/lobby/mammon/cfg", EVT_MAMMON_CONFIG, std::optional<RequestMode>()),
        ask("/lobby/invite/info", EVT_INVITED_INFO),
        ask("/lobby/invite/reward", EVT_INVITED_REWARD),
        ask("/lobby/invite/activation", EVT_INVITED_ACTIVATE),
        ask("/lobby/invite/verifycode", EVT_INVITED_VERIFY, std::uint64_t{123456}),
        ask("/safe/mobile/bind/verifycode", EVT_BIND_PHONE_CODE, std::string(kPhone)),
        ask("/safe/mobile/bind/validate", EVT_BIND_PHONE, ContactCode{kPhone, kCode})
            .with(&Ask::toldWhenMade, "手机号绑定成功！"),
        ask("/safe/mobile/unbind/verifycode", EVT_UNBIND_PHONE_CODE, std::string(kPhone)),
        ask("/safe/mobile/unbind/validate", EVT_UNBIND_PHONE, ContactCode{kPhone, kCode})
            .with(&Ask::toldWhenMade, "手机号解绑成功！"),
        ask("/safe/emailbox/bind/verifycode", EVT_BIND_EMAIL_CODE, std::string(kMail)),
        ask("/safe/emailbox/bind/validate", EVT_BIND_EMAIL, ContactCode{kMail, kCode})
            .with(&Ask::toldWhenMade, "邮箱绑定成功！"),
        ask("/safe/emailbox/unbind/verifycode", EVT_UNBIND_EMAIL_CODE, std::string(kMail)),
        ask("/safe/emailbox/unbind/validate", EVT_UNBIND_EMAIL, ContactCode{kMail, kCode})
            .with(&Ask::toldWhenMade, "邮箱解绑成功！"),
        ask("/safe/mobile/findpwd/verifycode", EVT_PHONE_RESETPWD_CODE, std::string(kPhone)),
        ask("/safe/mobile/findpwd/forgetpwd", EVT_PHONE_RESETPWD_VERIFY, PasswordResetCheck{kPhone, kCode}),
        ask("/safe/emailbox/findpwd/verifycode", EVT_EMAIL_RESETPWD_CODE, std::string(kMail)),
        ask("/safe/emailbox/findpwd/forgetpwd", EVT_EMAIL_RESETPWD_VERIFY, PasswordResetCheck{kMail, kCode}),
        ask("/realname/info", EVT_REAL_NAME_INFO),
        ask("/realname/auth", EVT_REAL_NAME, RealNameSubmission{"430100190001010012", "张三"}),
        ask("/account/player/info", EVT_HORN_USER_INFO, UserId{5000000000}),
        ask("/modify/nick", EVT_MODIFY_NICK, std::string("N")),
        ask("/modify/userinfo", EVT_MODIFY_USERINFO, ProfileChange{"麻友", 1}),
        ask("/charm/newplayer/gift", EVT_NEW_PLAYER_GIFT_BAG),
        ask("/bet/bet", EVT_BET_BET, BET_GRADE::Beans),
        ask("/lobby/mammon/draw", EVT_MAMMON_DRAW, MAMMON_TYPE::Primary),
        ask("/lobby/match/record", EVT_GET_COMPETITION_RECORD),
        ask("/activitycenter/self/getinfo", EVT_GET_PARTICIPANT_INFO),
        ask("/activitycenter/self/info", EVT_SAVE_PARTICIPANT_INFO, QYPARTICIPANTINFO{5000000000, "N", "T", "A", "P"}),
        ask("/lobby/small/gameinfo", EVT_ATTACHED_GAME_CONFIG, RequestMode::Visible),
        ask("/privy/createtable", EVT_PRIVY_CREATE,
            QYPRIVYCREATE{"N", 0, PLAY_TYPE::ChangSha, 100, 2, {{1, 2}, {5, 1}}}),
        ask("/ticket/exchange/info", EVT_EXCHANGE, QYEXCHANGEREQUEST{.type = ExchangeRequestType::DisplayInfo}),
        ask("/ticket/money/deliver", EVT_EXCHANGE,
            QYEXCHANGEREQUEST{.type = ExchangeRequestType::MoneyByTicket, .num = 10}),
        ask("/ticket/fee/deliver", EVT_EXCHANGE,
            QYEXCHANGEREQUEST{.type = ExchangeRequestType::FeeByTicket, .goodsId = "credit10", .phoneNum = kPhone}),
        ask("/ticket/prop/deliver", EVT_EXCHANGE,
            QYEXCHANGEREQUEST{.type = ExchangeRequestType::PropByTicket, .goodsId = "horn", .num = 2}),
        ask("/ticket/realoject/deliver", EVT_EXCHANGE,
            QYEXCHANGEREQUEST{.type = ExchangeRequestType::MatterByTicket, .goodsId = "tea"}),
        ask("/freemoney/share", EVT_SHARE_AWARD, true),
        // The share of a result earns a reward once, until the server offers another.
        Ask{"/freemoney/sharereward",
            [] {
                model<FreeMoneyModel>().setCanShareReward(true);
                dispatchEvent(EVT_RESULT_SHARE_REWARD, true);
            }}
            .with(&Ask::told, "分享失败"),
        ask("/freemoney/comment", EVT_COMMENT).with(&Ask::delay, 3.5f),
        ask("/lobby/score/update", EVT_LEVELUP_CONFIG),
        ask("/safe/mobile/findpwd/resetpwd", EVT_PHONE_RESETPWD, PasswordReset{kPhone, "abc123", "7", "secret1"}),
        ask("/safe/emailbox/findpwd/resetpwd", EVT_EMAIL_RESETPWD, PasswordReset{kMail, "abc123", "7", "secret1"}),
        payWith("/pay/alipay/getorder", PayType::Alipay, game),
        payWith("/pay/wechat/getorder", PayType::WeChat, game),
        // Last, because a failed login may end the session, and the guest's first, before his upgrade ends it.
        ask("/account/guestlogin", EVT_AUTO_LOGIN).with(&Ask::toldWhenIncomplete, true),
        ask("/account/guestupgrade", EVT_GUEST_UPGRADE, Credentials{"abc123", "secret1"}),
        ask("/account/register", EVT_REGIST, Credentials{"other1", "secret1"}),
        ask("/account/login", EVT_COMMON_LOGIN, Credentials{"other1", "secret1"}).with(&Ask::toldWhenIncomplete, true),

        quiet("/package/info", EVT_GET_PROPS_INFO, RequestMode::Silent),
        quiet("/charm/config", EVT_CHARM_CONFIG),
        quiet("/mail/abstract", EVT_MAIL_UPDATE_COUNT),
        quiet("/task/info", EVT_TASK_CHECK),
        quiet("/sevendays/info", EVT_CHECK_SEVEN_DAYS_GIFTS),
        quiet("/activitycenter/info", EVT_SILENT_GET_ACTIVITY),
        quiet("/bet/cfg", EVT_BET_RED_CHECK),
        quiet("/privy/roominfo", EVT_SILENT_PRIVY_ROOM_INFO, 654321),
        quiet("/firstcharge/check", EVT_CHECK_FIRST_PURCHASE),
        quiet("/freemoney/sharetimes", EVT_CHECK_SHARE_REWARD),
        quiet("/lobby/mammon/cfg", EVT_MAMMON_CONFIG, std::optional(RequestMode::Silent)),
        // A poll that is already running takes the check over, and tries again after a failure by itself: its next
        // request may wait for the one under way (20 s at most) and then for its interval (15 s).
        quiet("/pay/purchase_deliver", EVT_CHECK_DELIVER).with(&Ask::delay, 15.5f).with(&Ask::again, 21.f),
        quiet("/account/checklogin", EVT_CHECK_LOGIN),
        quiet("/account/gameinfo", EVT_GET_GAMEINFO, UserId{1}),
        quiet("/account/userinfo", EVT_GET_USERINFO, UserId{1}),
        quiet("/game/roominfo", EVT_GET_ROOM_INFO),
        quiet("/lobby/small/gameinfo", EVT_ATTACHED_GAME_CONFIG, RequestMode::Silent),
    };
}

// A bad answer, whether the player hears of it, and how long the client may take to give up on it.
struct Fault {
    const char* name;
    Reply reply;
    bool isTold = true;
    float seconds = 3;
    // Which of the two halves of a slow fault's requests this is.
    int half = 0;
    // Whether a success may lack what it must carry.
    bool mayBeIncomplete = false;
};

// A success whose members are all of the wrong type.
Reply wrongTypes() {
    Json reply{{"code", 0}};
    for (const char* key : {"reason", "userinfo", "gameinfo", "roominfo", "info", "awards", "grades", "props", "list",
                            "tasks", "signinfo", "options", "money", "config", "records", "mails", "mail", "rewards"}) {
        reply[key] = "x";
    }
    return Reply::json(reply);
}

class FailedReplies : public testing::TestWithParam<Fault> {
protected:
    FailedReplies() {
        game.enterHall();
        dispatchEvent(NTF_CLEAR_POP_QUEUE);
        game.wait(1);
    }

    sandbox::WebServer& web() { return game.sandbox().web(); }

    // Starts the request and lets the client give up on it, looking for what the player is told meanwhile; true
    // when it reached the server.
    bool fail(const Ask& asked) {
        web().forgetRequests();
        web().always(asked.path, GetParam().reply);
        asked.start();
        wasTold = false;
        // A reply of the route's own is made before it is held back.
        const bool isMade = !GetParam().reply.content && asked.toldWhenMade;
        for (float waited = 0; waited < asked.delay + GetParam().seconds; waited += kLook) {
            game.wait(kLook);
            wasTold = wasTold || game.sees(isMade ? asked.toldWhenMade : asked.told);
        }
        // What was held back reaches a client that has given up on it.
        web().release();
        web().clearScripts();
        return web().count(asked.path) > 0;
    }

    // What a failure, or the success after it, leaves for the player to close.
    void closeErrors() {
        for (auto* dialog : game.shown<CommonErrorDialog>()) dialog->removeFromParent();
        for (auto* dialog : game.shown<PaymentDialog>()) dialog->close();
        for (auto* awards : game.shown<GetAwardsAction>()) awards->removeFromParent();
        game.wait(0.5f);
    }

    static constexpr float kLook = 0.25f;
    bool wasTold = false;

    Driver game{{.server = Driver::Server::Sandbox}};
};

TEST_P(FailedReplies, LeaveNoWaitingAndTellThePlayer) {
    // Silence takes a minute of the client's time for each request, so it covers only some of them, in two halves
    // that can run side by side: every sixth together, and every third in a long run.
    const std::size_t stride = GetParam().seconds > 10 ? (isSoaking() ? 6 : 12) : 1;
    const std::vector<Ask> asks = everyAsk(game);
    for (std::size_t index = GetParam().half * stride / 2; index < asks.size(); index += stride) {
        const Ask& asked = asks[index];
        ASSERT_TRUE(fail(asked)) << asked.path << " was not asked";
        EXPECT_FALSE(isWaiting()) << asked.path;
        const bool isTold = GetParam().isTold || (GetParam().mayBeIncomplete && asked.toldWhenIncomplete);
        EXPECT_EQ(wasTold, isTold && !asked.isQuiet) << asked.path;
        closeErrors();
        if (asked.keepsSuccess && !GetParam().isTold) continue;
        // Nothing is marked as still under way.
        web().forgetRequests();
        asked.start();
        game.wait(asked.delay + asked.again);
        EXPECT_GT(web().count(asked.path), 0u) << asked.path << " is not asked again";
        game.wait(2);
        closeErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(Web, FailedReplies,
                         testing::Values(Fault{"ServerError", Reply::status(500, "oops")},
                                         Fault{"EmptyBody", Reply::body("")},
                                         Fault{"Html", Reply::body("<html><body>502 Bad Gateway</body></html>")},
                                         Fault{"CodeOfTheWrongType", Reply::body(R"({"code":"0","reason":7})")},
                                         Fault{"MembersOfTheWrongType", wrongTypes(), false, 3, 0, true},
                                         Fault{"SuccessWithNothing", Reply::body(R"({"code":0})"), false, 3, 0, true},
                                         Fault{"Silence", Reply::usual().held(), true, 70},
                                         Fault{"SilenceOnTheOtherHalf", Reply::usual().held(), true, 70, 1}),
                         [](const auto& fault) { return std::string(fault.param.name); });

}  // namespace
