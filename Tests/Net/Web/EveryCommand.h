/*
 * Builds a table that pairs each call on the web client with the text of the request it must make,
 * so that a test can go through the commands in one loop. everyCommand() returns the table, and a
 * row holds a callable that needs only a client and a callback, its other arguments being stored
 * inside. row() makes an ordinary entry, while spending() and changing() make one marked as resent
 * only when it cannot have arrived. The expected texts are written out by hand and not computed
 * from the arguments, so the two sides of a row must be kept in step.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Net/Web/WebManager.h"
#include "Tests/Net/Web/AllResults.h"

// Every command of the web client, with the request that it must make.
namespace every_command {

using Web = WebManager;
using Done = WebCallback<WebResult>;

// The number of rows in everyCommand(), written by hand. A row added or taken away there has to
// change this number too.
constexpr size_t kCommandCount = 95;
// Does not fit in 32 bits: cut to that width it would become 5000000000 - 4294967296 = 705032704,
// and a request carrying it would no longer match the text in its row. It is used for ids in
// paths, queries and structs alike, so UserId has to stay wider than 32 bits.
constexpr UserId kBigId = 5000000000;

// One command: the request that it must make, and how to send it.
struct Row {
    // The HTTP method, a space and the path, then, if there are parameters, another space and the
    // name=value pairs joined by &. GET and POST are written alike, so "GET /mail/list ver=0" has
    // its parameter after a space and not after a question mark. Values stand percent-encoded, as
    // in email=a%40b.cn, and pairs stand in a fixed order.
    std::string wire;
    // Makes the call on the client it is given and hands it the callback. The row keeps no client
    // of its own, so one row can be sent through several clients, or several times through the
    // same one.
    std::function<void(Web&, Done)> send;
    // Spends something or changes the account, so that it is sent again only when it cannot have arrived.
    bool isResentOnlyUnsent = false;
};

// Arguments come by value, so a string literal is kept as a pointer to static storage and a
// std::string constant as a copy; neither can dangle once the row is returned. The operation is a
// pointer to a member function, which carries no default arguments, so a row has to list every
// argument before the callback. A method with overloads would need a cast for its type to be
// deduced.
template <class Operation, class... Arguments>
Row row(std::string wire, Operation operation, Arguments... arguments) {
    // The captured copies are const inside the lambda, so a send cannot use them up and the next
    // one passes the same values. The callback goes last, which is where a method must take it to
    // fit here. The third member is left out and so stays false.
    return {std::move(wire), [=](Web& web, Done done) { (web.*operation)(arguments..., done); }};
}

// Takes what row() takes, in the same order: the request text, the method, then its arguments.
// Only the mark differs, so moving a command between row() and spending() changes what is expected
// of its resending and not what is sent.
inline Row spending(auto... arguments) {
    Row spender = row(arguments...);
    spender.isResentOnlyUnsent = true;
    return spender;
}

// Sets the same mark as spending(). The separate name lets the table tell rows that bind, unbind
// or reset a password from those that spend or clear something.
inline Row changing(auto... arguments) {
    return spending(arguments...);
}

// Percent-encoded JSON that ends the bodies of both the login and the guest login row. Its
// lobbyver of 1.7.0 is a different value from the ver=1.1.0 that stands earlier in those bodies.
inline const std::string kVersions =
    "verdata=%7B%22gameverlist%22%3A%5B%5D%2C%22maingameid%22%3A16%2C%22lobbyver%22%3A%221.7.0%22%7D";
// Passed as an argument by the rows below, while their request texts spell the same digits out. A
// new value here needs the same change in each of those texts, and the same holds for the two
// constants after it.
inline const std::string kPhone = "13800000000";
// The @ shows that values are encoded: the rows expect a%40b.cn.
inline const std::string kMail = "a@b.cn";
inline const std::string kCode = "123456";

// In an order in which the sandbox grants each.
inline std::vector<Row> everyCommand() {
    // Later rows lean on earlier ones: other1 is registered before it logs in, abc123 is named in
    // the guest upgrade before its password is reset, and a phone or mail address is bound first,
    // then used to find a password, and unbound last. Mail 3 likewise gives up its attachment
    // before it is deleted. A new row belongs after those whose effects it needs. The vector is
    // built anew on each call, so a caller that loops over it should keep the result.
    return {
        row("GET /version/check", &Web::doCheckVersion),
        row("POST /account/register user=other1&passwd=pw&idtype=12&deviceid=device-1&passtype=0", &Web::doRegist,
            "other1", "pw"),
        row("POST /account/login "
            "user=other1&passwd=pw&idtype=12&passtype=0&deviceid=device-1&ver=1.1.0&channelid=tarvo&" +
                kVersions,
            &Web::doCommonLogin, "other1", "pw"),
        row("POST /account/guestlogin deviceid=device-1&ver=1.1.0&channelid=tarvo&regenerate=0&" + kVersions,
            &Web::doGuestLogin),
        row("POST /account/checklogin", &Web::doCheckLogin),
        row("POST /account/guestupgrade user=abc123&passwd=secret1&passtype=0", &Web::doGuestUpgrade, "abc123",
            "secret1"),
        {"GET /account/userinfo u=1&u=2",
         [](Web& web, Done done) {
             // Written as a lambda because a braced list has no type that row() could deduce for
             // its arguments. Both ids go into one request, as the repeated parameter u=1&u=2.
             web.doGetUserInfo({1, 2}, done);
         }},
        {"GET /account/gameinfo u=5000000000", [](Web& web, Done done) { web.doGetGameInfo(kBigId, done); }},
        row("GET /account/player/info userid=5000000000", &Web::doGetPlayerInfo, kBigId),
        row("GET /charm/newplayer/gift", &Web::doNewPlayerGiftBagInfo),
        row("POST /modify/avatar/internal avatar=face", &Web::doModifyFace, "face"),
        row("POST /modify/gender gender=1", &Web::doModifyGender, 1),
        row("POST /modify/nick nick=N", &Web::doModifyNick, "N"),
        row("POST /modify/userinfo nick=%E9%BA%BB%E5%8F%8B&gender=1", &Web::doModifyUserInfo, "麻友", 1),

        row("POST /realname/auth id=430100190001010012&name=Z", &Web::doRealName, "430100190001010012", "Z"),
        row("GET /realname/info", &Web::doGetRealNameInfo),
        row("POST /safe/mobile/bind/verifycode telnum=13800000000", &Web::doGetBindPhoneCode, kPhone),
        changing("POST /safe/mobile/bind/validate telnum=13800000000&verifycode=123456", &Web::doBindPhone, kPhone,
                 kCode),
        row("POST /safe/mobile/findpwd/verifycode telnum=13800000000&gameid=16", &Web::doGetPhoneFindPwdCode, kPhone),
        row("POST /safe/mobile/findpwd/forgetpwd telnum=13800000000&verifycode=123456&gameid=16",
            &Web::doPhoneFindPwdVerify, kPhone, kCode),
        changing("POST /safe/mobile/findpwd/resetpwd telnum=13800000000&user=abc123&newpwd=pw&authcode=7&gameid=16",
                 &Web::doPhoneFindPwd, kPhone, "abc123", "pw", "7"),
        row("POST /safe/mobile/unbind/verifycode telnum=13800000000", &Web::doGetUnbindPhoneCode, kPhone),
        changing("POST /safe/mobile/unbind/validate telnum=13800000000&verifycode=123456", &Web::doUnbindPhone, kPhone,
                 kCode),
        row("POST /safe/emailbox/bind/verifycode email=a%40b.cn", &Web::doGetBindEmailCode, kMail),
        changing("POST /safe/emailbox/bind/validate email=a%40b.cn&verifycode=123456", &Web::doBindEmail, kMail, kCode),
        row("POST /safe/emailbox/findpwd/verifycode emailbox=a%40b.cn&gameid=16", &Web::doGetEmailFindPwdCode, kMail),
        row("POST /safe/emailbox/findpwd/forgetpwd emailbox=a%40b.cn&verifycode=123456&gameid=16",
            &Web::doEmailFindPwdVerify, kMail, kCode),
        changing("POST /safe/emailbox/findpwd/resetpwd emailbox=a%40b.cn&newpwd=pw&authcode=7&gameid=16",
                 &Web::doEmailFindPwd, kMail, "pw", "7"),
        row("POST /safe/emailbox/unbind/verifycode email=a%40b.cn", &Web::doGetUnbindEmailCode, kMail),
        changing("POST /safe/emailbox/unbind/validate email=a%40b.cn&verifycode=123456", &Web::doUnbindEmail, kMail,
                 kCode),

        row("GET /game/roominfo", &Web::doGetRoomInfo),
        row("POST /game/enterroom roomid=1302", &Web::doCommonEnterRoom, 1302),
        row("POST /game/quickenterroom playtype=-1", &Web::doQuickEnterRoom, -1),
        row("POST /lobby/score/update", &Web::doLevelUpConfig),

        row("GET /shop/config type=1", &Web::doGetShopConfig, 1),
        spending("POST /shop/buy productid=prop_1010&num=2", &Web::doPropBuy, "prop_1010", 2),
        row("GET /package/info", &Web::doGetPropsInfo),
        row("GET /charm/config", &Web::doGetCharmConfig),
        spending("POST /lobby/reset/escape", &Web::doEscapeClear),
        spending("POST /lobby/reset/score", &Web::doScoreClear),
        row("GET /pay/alipay/getorder productid=orvantelumhd_dou5", &Web::doGetAliOrder, "orvantelumhd_dou5"),
        row("GET /pay/wechat/getorder productid=orvantelumhd_coin10&appid=app", &Web::doGetWeChatOrder,
            "orvantelumhd_coin10", "app"),
        row("POST /pay/purchase_deliver", &Web::doPayDeliver),
        row("GET /firstcharge/check", &Web::doCheckFirstPurchase),
        row("GET /firstcharge/info", &Web::doGetFirstPurchaseInfo),
        row("POST /firstcharge/bankrupt/check", &Web::doGetBrokenFirstPurchaseInfo),

        row("GET /ticket/cfg", &Web::doExchangeTicketConfig),
        spending("POST /ticket/money/deliver num=10", &Web::doExchangeMoneyByTicket, 10),
        spending("POST /ticket/fee/deliver goodsid=credit10&mobile=13800000000&orderid=", &Web::doExchangeFeeByTicket,
                 "credit10", kPhone, ""),
        spending("POST /ticket/prop/deliver goodsid=horn&num=2", &Web::doExchangePropByTicket, "horn", 2),
        spending("POST /ticket/realoject/deliver goodsid=tea", &Web::doExchangeMatterByTicket, "tea"),
        spending("POST /ticket/dou2prop/deliver goodsid=beanticket&num=3", &Web::doExchangePropByMoney, "beanticket",
                 3),
        row("GET /ticket/exchange/record page=1", &Web::doExchangeRecord, 1),
        row("POST /ticket/exchange/info", &Web::doExchangeDisplayInfo),

        row("GET /freemoney/info", &Web::doGetFreeMoneyInfo),
        row("POST /freemoney/share", &Web::doGetShare),
        row("POST /freemoney/comment", &Web::doGetComment),
        row("POST /freemoney/sharetimes", &Web::doCheckShareReward),
        row("POST /freemoney/sharereward", &Web::doShareReward),
        row("GET /activitycenter/info ispopup=1", &Web::doGetActivityInfo, ActivityRequest::PopUp),
        row("GET /sevendays/info", &Web::doSevenDaysGiftBagInfo),
        row("GET /sevendays/reward", &Web::doSevenDaysGiftBagReward),
        row("POST /sign/signinfo", &Web::doGetSignInfo),
        row("POST /sign/sign", &Web::doSign),
        spending("POST /sign/retroactive", &Web::doRetrocative),
        row("GET /task/info", &Web::doGetTaskInfo),
        row("POST /task/reward id=1", &Web::doGetTaskReward, "1"),

        row("GET /privy/cfg", &Web::doPrivyConfig),
        row("GET /privy/rule/cfg privytype=0&playtype=13", &Web::doPrivyRuleConfig, 0, PLAY_TYPE::ChangSha),
        spending("POST /privy/createtable "
                 "createnick=N&costtype=0&playtype=13&continuetype=2&btmoney=100&options=CgQIARACCgQIBRAB",
                 &Web::doPrivyCreate, QYPRIVYCREATE{"N", 0, PLAY_TYPE::ChangSha, 100, 2, {{1, 2}, {5, 1}}}),
        row("GET /privy/roominfo privytableid=654321", &Web::doPrivyRoomInfo, 654321),
        spending("POST /privy/jointable privytableid=654321", &Web::doPrivyJoin, 654321),
        row("GET /report/abstract", &Web::doPrivyRecordAbstract),
        row("POST /report/detail reportid=R1", &Web::doPrivyRecordDetail, "R1"),
        row("GET /lobby/competition/cfg", &Web::doGetCompetitionCfg),
        row("GET /lobby/match/record", &Web::doGetCompetitionRecord),
        row("POST /activitycenter/self/info type=1&userid=5000000000&name=N&tel=T&address=A&postalcode=P",
            &Web::doSaveParticipantInfo, QYPARTICIPANTINFO{kBigId, "N", "T", "A", "P"}),
        row("GET /activitycenter/self/getinfo type=1&userid=5000000000", &Web::doGetParticipantInfo, kBigId),
        row("GET /activitycenter/play/cfg", &Web::doGetDuelMatchConfig),

        row("GET /mail/abstract", &Web::doGetMailAbsract),
        row("GET /mail/list ver=0", &Web::doGetMailList, 0),
        row("GET /mail/detail mailid=3", &Web::doGetMailDetail, "3"),
        row("POST /mail/attach mailid=3", &Web::doGetMailAttach, "3"),
        row("POST /mail/delete mailid=3", &Web::doDeleteMail, "3"),
        row("GET /lobby/invite/activation", &Web::doGetInvitedActivate),
        row("GET /lobby/invite/info", &Web::doGetInvitedInfo),
        row("GET /lobby/invite/reward", &Web::doGetInvitedReward),
        row("POST /lobby/invite/verifycode invitecode=5000000000", &Web::doGetInvitedVerify, kBigId),

        row("GET /bet/cfg", &Web::doGetBetConfig),
        spending("POST /bet/bet grade=2", &Web::doBet, BET_GRADE::Beans),
        row("GET /bet/record", &Web::doGetBetRecord),
        row("GET /lobby/mammon/cfg", &Web::doGetMammonConfig),
        spending("POST /lobby/mammon/deposit roomid=1301&save_money=6000", &Web::doMammonDeposit,
                 QYMAMMONDEPOSIT{1301, 6000}),
        spending("POST /lobby/mammon/draw grade=1", &Web::doMammonDraw, MAMMON_TYPE::Primary),
        row("GET /lobby/small/gameinfo", &Web::doAttachedGameConfig),
    };
}

}  // namespace every_command
