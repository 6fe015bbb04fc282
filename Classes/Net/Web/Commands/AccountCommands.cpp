#include "App/Config/Constants.h"
#include "App/Config/Version.h"
#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/AccountResults.h"

namespace {

constexpr int kIdType = 12;
constexpr int kPassType = 0;

QYROOM readLoginRoom(const JsonReader& from) {
    using namespace RoomField;
    return readRoom(from, OnlineCount | GameId | TotalGames | PlayerNum);
}

// Without a session and a game server to take it to, a login is no login.
bool parseLoginResult(LoginResult& result, const JsonReader& from) {
    const JsonReader user = from["userinfo"];
    const JsonReader server = from["connsvrd"];
    result.sessionKey = from("session_key");
    result.date = from("date");
    result.isPlaying = from.isNonZero("isplay");
    result.isSigned = from.isNonZero("issigned");
    result.authLevel = from("authlevel");
    result.userInfo = readUserInfo(user);
    result.gameInfo = readGameInfo(from["gameinfo"]);
    result.connInfo = {.host = server("host"), .port = static_cast<std::uint16_t>(int{server("port")})};
    result.realNameInfo = parseRealNameInfo(user["realnameinfo"]);
    result.rooms = from.list("roominfo", readLoginRoom);
    result.unbindPhoneTime = user("mobiletime");
    result.unbindEmailTime = user("emailboxtime");
    return !result.sessionKey.empty() && !result.connInfo.host.empty() && result.connInfo.port != 0;
}

void readNewPlayerGift(NewPlayerGiftBagResult& result, const JsonReader& from) {
    result.info = {.newPlayer = from.isTrue("newplayer"),
                   .sevenDaysGift = from.isTrue("sevendaysgift"),
                   .rewards = readProps<KAWARDPROPINFO>(from, "reward", "id", "num")};
}

void readUsers(GetUserInfoResult& result, const JsonReader& from) {
    result.users = from.list("users", readUserInfo);
}

// Only a record that names both can tell that one of them is unbound.
bool readMyContacts(MyContactsResult& result, const JsonReader& from) {
    const auto users = from["users"].elements();
    if (users.size() != 1 || !users[0].has({"id", "mobile", "email"})) return false;
    result.userId = users[0]("id");
    result.mobile = users[0]("mobile");
    result.email = users[0]("email");
    return true;
}

void readGames(GetGameInfoResult& result, const JsonReader& from) {
    result.games = from.list("users", readGameInfo);
    // This reply is no source of charm.
    for (QYGAMEINFO& game : result.games) game.charm = 0;
}

void readPlayerCard(GetPlayerInfoResult& result, const JsonReader& from) {
    result.userInfo = readPublicUserInfo(from["userinfo"]);
    result.gameInfo = readGameInfo(from["gameinfo"]);
}

void readFace(ModifyFaceResult& result, const JsonReader& from) {
    result.avatar = from("avatar");
    result.avatarurl = from("avatarurl");
}

void readGender(ModifyGenderResult& result, const JsonReader& from) {
    result.gender = from("gender");
}

void readNick(ModifyNickResult& result, const JsonReader& from) {
    result.nick = from("nick");
    result.time = from("time");
}

void readNickAndGender(ModifyUserInfoResult& result, const JsonReader& from) {
    readNick(result, from);
    result.gender = from("gender");
}

WebVariables userVariables(const std::vector<UserId>& userIds) {
    WebVariables variables;
    for (const UserId id : userIds) variables.input("u", id);
    return variables;
}

using CheckLoginCommand = Post<"/account/checklogin">;
using CheckVersionCommand = Get<"/version/check">;
using GuestLoginCommand = Post<"/account/guestlogin", LoginResult, parseLoginResult>;
using CommonLoginCommand = Post<"/account/login", LoginResult, parseLoginResult>;
using RegistCommand = Post<"/account/register">;
using GuestUpgradeCommand = Post<"/account/guestupgrade", GuestUpgradeResult, readMoney>;
using NewPlayerGiftBagCommand = Get<"/charm/newplayer/gift", NewPlayerGiftBagResult, readNewPlayerGift>;
using GetUserInfoCommand = Get<"/account/userinfo", GetUserInfoResult, readUsers>;
using GetMyContactsCommand = Get<"/account/userinfo", MyContactsResult, readMyContacts>;
using GetGameInfoCommand = Get<"/account/gameinfo", GetGameInfoResult, readGames>;
using GetPlayerInfoCommand = Get<"/account/player/info", GetPlayerInfoResult, readPlayerCard>;
using ModifyFaceCommand = Post<"/modify/avatar/internal", ModifyFaceResult, readFace>;
using ModifyGenderCommand = Post<"/modify/gender", ModifyGenderResult, readGender>;
using ModifyNickCommand = Post<"/modify/nick", ModifyNickResult, readNick>;
using ModifyUserInfoCommand = Post<"/modify/userinfo", ModifyUserInfoResult, readNickAndGender>;

}  // namespace

bool WebManager::doCheckLogin(WebCallback<WebResult> callback) {
    return send<CheckLoginCommand>(std::move(callback), {});
}

bool WebManager::doCheckVersion(WebCallback<WebResult> callback) {
    return send<CheckVersionCommand>(std::move(callback), {});
}

bool WebManager::doGuestLogin(WebCallback<LoginResult> callback) {
    return send<GuestLoginCommand>(std::move(callback), {{"deviceid", m_deviceId},
                                                         {"ver", LOGIC_VERSION},
                                                         {"channelid", CHANNEL_TYPE},
                                                         {"regenerate", 0},
                                                         {"verdata", version::getVersionParameter()}});
}

bool WebManager::doCommonLogin(const std::string& user, const std::string& password,
                               WebCallback<LoginResult> callback) {
    return send<CommonLoginCommand>(std::move(callback), {{"user", user},
                                                          {"passwd", password},
                                                          {"idtype", kIdType},
                                                          {"passtype", kPassType},
                                                          {"deviceid", m_deviceId},
                                                          {"ver", LOGIC_VERSION},
                                                          {"channelid", CHANNEL_TYPE},
                                                          {"verdata", version::getVersionParameter()}});
}

bool WebManager::doRegist(const std::string& user, const std::string& password, WebCallback<WebResult> callback) {
    return send<RegistCommand>(
        std::move(callback),
        {{"user", user}, {"passwd", password}, {"idtype", kIdType}, {"deviceid", m_deviceId}, {"passtype", kPassType}});
}

bool WebManager::doGuestUpgrade(const std::string& user, const std::string& password,
                                WebCallback<GuestUpgradeResult> callback) {
    return send<GuestUpgradeCommand>(std::move(callback),
                                     {{"user", user}, {"passwd", password}, {"passtype", kPassType}});
}

bool WebManager::doNewPlayerGiftBagInfo(WebCallback<NewPlayerGiftBagResult> callback) {
    return send<NewPlayerGiftBagCommand>(std::move(callback), {});
}

bool WebManager::doGetUserInfo(const std::vector<UserId>& userIds, WebCallback<GetUserInfoResult> callback) {
    return send<GetUserInfoCommand>(std::move(callback), userVariables(userIds));
}

bool WebManager::doGetUserInfo(UserId userId, WebCallback<GetUserInfoResult> callback) {
    return doGetUserInfo(std::vector{userId}, std::move(callback));
}

bool WebManager::doGetMyContacts(UserId myUserId, WebCallback<MyContactsResult> callback) {
    return send<GetMyContactsCommand>(std::move(callback), userVariables({myUserId}));
}

bool WebManager::doGetGameInfo(const std::vector<UserId>& userIds, WebCallback<GetGameInfoResult> callback) {
    return send<GetGameInfoCommand>(std::move(callback), userVariables(userIds));
}

bool WebManager::doGetGameInfo(UserId userId, WebCallback<GetGameInfoResult> callback) {
    return doGetGameInfo(std::vector{userId}, std::move(callback));
}

bool WebManager::doGetPlayerInfo(UserId userId, WebCallback<GetPlayerInfoResult> callback) {
    return send<GetPlayerInfoCommand>(std::move(callback), {{"userid", userId}});
}

bool WebManager::doModifyFace(const std::string& avatar, WebCallback<ModifyFaceResult> callback) {
    return send<ModifyFaceCommand>(std::move(callback), {{"avatar", avatar}});
}

bool WebManager::doModifyGender(int gender, WebCallback<ModifyGenderResult> callback) {
    return send<ModifyGenderCommand>(std::move(callback), {{"gender", gender}});
}

bool WebManager::doModifyNick(const std::string& nick, WebCallback<ModifyNickResult> callback) {
    return send<ModifyNickCommand>(std::move(callback), {{"nick", nick}});
}

bool WebManager::doModifyUserInfo(const std::string& nick, int gender, WebCallback<ModifyUserInfoResult> callback) {
    return send<ModifyUserInfoCommand>(std::move(callback), {{"nick", nick}, {"gender", gender}});
}
