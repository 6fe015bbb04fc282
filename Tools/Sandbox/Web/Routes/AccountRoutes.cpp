#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

constexpr int kUnknownAccount = 1001;
constexpr int kWrongPassword = 1002;
constexpr int64_t kUpgradeReward = 500;
constexpr int64_t kRenameWait = 30 * kDay;

Json publicUserInfo(const Player& player) {
    return {{"id", player.id},         {"nick", player.nick},           {"gender", player.gender},
            {"avatar", player.avatar}, {"avatarurl", player.avatarUrl}, {"coin", player.coin}};
}

Json ownUserInfo(const Call& call) {
    const Player& me = call.me();
    return publicUserInfo(me).with({{"user", me.account},
                                    {"mobile", me.mobile},
                                    {"email", me.email},
                                    {"userinfotime", secondsUntil(call, "renameAt")},
                                    {"mobiletime", secondsUntil(call, "unbindMobileAt")},
                                    {"emailboxtime", secondsUntil(call, "unbindEmailAt")},
                                    {"realnameinfo", realNameOf(me)}});
}

Json gameInfo(const Player& player) {
    return {{"userid", player.id},    {"score", player.score}, {"money", player.money}, {"game", player.games},
            {"win", player.wins},     {"lose", player.losses}, {"draw", player.draws},  {"escape", player.escapes},
            {"break", player.breaks}, {"charm", player.charm}};
}

// Ids that no account has belong to the dealer's robots and the loudspeaker's crowd.
Player playerOrStranger(World& world, uint64_t id) {
    if (const Player* known = world.findPlayer(id)) return *known;
    Player stranger;
    stranger.id = id;
    stranger.nick = "牌友" + std::to_string(id);
    return stranger;
}

Json logIn(Call& call, Player& player) {
    call.world.logIn(player);
    call.player = &player;
    return {{"session_key", player.session},
            {"date", dateOf(call.world.now()).text},
            {"isplay", player.playing ? 1 : 0},
            {"issigned", hasSignedToday(call) ? 1 : 0},
            {"authlevel", 0},
            {"connsvrd", {{"host", "127.0.0.1"}, {"port", call.world.gamePort}}},
            {"userinfo", ownUserInfo(call)},
            {"gameinfo", gameInfo(player)},
            {"roominfo", replyFile("rooms")["roominfo"]}};
}

Json guestLogin(Call& call) {
    const std::string device = call.text("deviceid");
    if (device.empty()) return refusal("无法识别您的设备");
    if (Player* known = call.world.findPlayer(&Player::deviceId, device)) return logIn(call, *known);
    Player& guest = call.world.addPlayer();
    guest.deviceId = device;
    return logIn(call, guest);
}

Json accountLogin(Call& call) {
    Player* player = call.world.findPlayer(&Player::account, call.text("user"));
    if (!player) return refusal(kUnknownAccount, "该账号不存在");
    if (player->passwordDigest != sha256(call.text("passwd"))) return refusal(kWrongPassword, "账号或密码错误");
    return logIn(call, *player);
}

std::optional<Json> checkNewAccount(Call& call) {
    if (call.text("user").empty() || call.text("passwd").empty()) return refusal("账号和密码不能为空");
    if (call.world.findPlayer(&Player::account, call.text("user"))) return refusal("该账号已被注册");
    return std::nullopt;
}

void setCredentials(const Call& call, Player& player) {
    player.account = call.text("user");
    player.passwordDigest = sha256(call.text("passwd"));
    player.deviceId.clear();
}

Json registerAccount(Call& call) {
    if (auto refused = checkNewAccount(call)) return *refused;
    setCredentials(call, call.world.addPlayer());
    return {};
}

Json upgradeGuest(Call& call) {
    if (!call.me().account.empty()) return refusal("您已经是正式账号了");
    if (auto refused = checkNewAccount(call)) return *refused;
    setCredentials(call, call.me());
    call.me().money += kUpgradeReward;
    return {{"money", kUpgradeReward}};
}

Json listUsers(Call& call, Json (*describe)(const Player&)) {
    Json users = Json::array();
    for (const std::string& id : call.request.all("u"))
        users.push(describe(playerOrStranger(call.world, toNumber(id))));
    return {{"users", users}};
}

// Players see what is bound to their own account, and only that.
Json listUsersWithMine(Call& call) {
    Json users = Json::array();
    for (const std::string& id : call.request.all("u")) {
        const Player player = playerOrStranger(call.world, toNumber(id));
        const bool isMine = player.id == call.me().id;
        users.push(isMine ? publicUserInfo(player).with({{"mobile", player.mobile}, {"email", player.email}})
                          : publicUserInfo(player));
    }
    return {{"users", users}};
}

Json playerCard(Call& call) {
    const Player player = playerOrStranger(call.world, call.number("userid"));
    return {{"userinfo", publicUserInfo(player)}, {"gameinfo", gameInfo(player)}};
}

Json changeAvatar(Call& call) {
    call.me().avatar = call.text("avatar");
    call.me().avatarUrl.clear();
    return {{"avatar", call.me().avatar}, {"avatarurl", ""}};
}

Json changeGender(Call& call) {
    call.me().gender = static_cast<int>(call.number("gender"));
    return {{"gender", call.me().gender}};
}

Json changeNick(Call& call) {
    if (secondsUntil(call, "renameAt") > 0) return refusal("30天内只能修改一次资料");
    call.me().nick = call.text("nick");
    call.me().notes["renameAt"] = call.world.now() + kRenameWait;
    return {{"nick", call.me().nick}, {"time", kRenameWait}};
}

Json changeNickAndGender(Call& call) {
    const Json renamed = changeNick(call);
    return renamed.has("code") ? renamed : renamed.with(changeGender(call));
}

Json acknowledge(Call&) {
    return {};
}

}  // namespace

void addAccountRoutes(Routes& routes) {
    routes.openPost("/account/guestlogin", guestLogin);
    routes.openPost("/account/login", accountLogin);
    routes.openPost("/account/register", registerAccount);
    routes.openGet("/version/check", acknowledge);
    routes.post("/account/checklogin", acknowledge);
    routes.post("/account/guestupgrade", upgradeGuest);
    routes.get("/account/userinfo", listUsersWithMine);
    routes.get("/account/gameinfo", [](Call& call) { return listUsers(call, gameInfo); });
    routes.get("/account/player/info", playerCard);
    routes.post("/modify/avatar/internal", changeAvatar);
    routes.post("/modify/gender", changeGender);
    routes.post("/modify/nick", changeNick);
    routes.post("/modify/userinfo", changeNickAndGender);
}

}  // namespace sandbox
