#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

constexpr auto kVerificationCode = "123456";
constexpr int64_t kUnbindWait = 7 * kDay;
constexpr int kCertified = 2;
constexpr size_t kIdCardLength = 18;

// A phone number and an e-mail address work alike, under different keys.
struct Contact {
    const char* path;
    std::string Player::*field;
    const char* key;
    const char* resetKey;
    const char* unbindAt;
    const char* name;
    int wrongBindCode;
    int wrongUnbindCode;
};

constexpr Contact kMobile{"/safe/mobile", &Player::mobile, "telnum", "telnum", "unbindMobileAt", "手机号", 1321, 1342};
constexpr Contact kEmail{"/safe/emailbox", &Player::email, "email", "emailbox", "unbindEmailAt", "邮箱", 1382, 1402};

bool hasRightCode(const Call& call) {
    return call.text("verifycode") == kVerificationCode;
}

std::string wrongCodeReason() {
    return std::string("验证码错误，测试服的验证码是") + kVerificationCode;
}

Json sendBindCode(Call& call, const Contact& contact) {
    const std::string address = call.text(contact.key);
    if (call.world.findPlayer(contact.field, address)) return refusal(std::string("该") + contact.name + "已被绑定");
    return {{contact.key, address}};
}

Json bind(Call& call, const Contact& contact) {
    if (!hasRightCode(call)) return refusal(contact.wrongBindCode, wrongCodeReason());
    const Json offered = sendBindCode(call, contact);
    if (offered.has("code")) return offered;
    call.me().*contact.field = call.text(contact.key);
    call.me().notes[contact.unbindAt] = call.world.now() + kUnbindWait;
    return offered.with({{"time", kUnbindWait}});
}

Json sendUnbindCode(Call& call, const Contact& contact) {
    const std::string address = call.text(contact.key);
    if (call.me().*contact.field != address) return refusal(std::string("这不是您绑定的") + contact.name);
    return {{contact.key, address}};
}

Json unbind(Call& call, const Contact& contact) {
    if (!hasRightCode(call)) return refusal(contact.wrongUnbindCode, wrongCodeReason());
    const Json offered = sendUnbindCode(call, contact);
    if (offered.has("code")) return offered;
    (call.me().*contact.field).clear();
    call.me().notes[contact.unbindAt] = 0;
    return offered.with({{"time", 0}});
}

Player* ownerOf(Call& call, const Contact& contact) {
    return call.world.findPlayer(contact.field, call.text(contact.resetKey));
}

Json sendResetCode(Call& call, const Contact& contact) {
    if (!ownerOf(call, contact)) return refusal(std::string("该") + contact.name + "没有绑定任何账号");
    return {{contact.key, call.text(contact.resetKey)}};
}

Json checkResetCode(Call& call, const Contact& contact) {
    if (!hasRightCode(call)) return refusal(wrongCodeReason());
    const Json offered = sendResetCode(call, contact);
    if (offered.has("code")) return offered;
    Player& owner = *ownerOf(call, contact);
    owner.notes["authcode"] = call.world.random(100000, 999999);
    return offered.with({{"user", owner.account}, {"authcode", owner.notes["authcode"]}});
}

Json resetPassword(Call& call, const Contact& contact) {
    Player* owner = ownerOf(call, contact);
    if (!owner || owner->notes["authcode"] != Json(call.number("authcode"))) return refusal("验证已过期，请重新验证");
    owner->passwordDigest = sha256(call.text("newpwd"));
    owner->notes["authcode"] = Json();
    return {};
}

void addContactRoutes(Routes& routes, const Contact& contact) {
    const std::string path = contact.path;
    const auto step = [&contact](Json (*run)(Call&, const Contact&)) {
        return [run, &contact](Call& call) { return run(call, contact); };
    };
    routes.post(path + "/bind/verifycode", step(sendBindCode));
    routes.post(path + "/bind/validate", step(bind));
    routes.post(path + "/unbind/verifycode", step(sendUnbindCode));
    routes.post(path + "/unbind/validate", step(unbind));
    routes.openPost(path + "/findpwd/verifycode", step(sendResetCode));
    routes.openPost(path + "/findpwd/forgetpwd", step(checkResetCode));
    routes.openPost(path + "/findpwd/resetpwd", step(resetPassword));
}

Json certify(Call& call) {
    if (call.text("id").size() != kIdCardLength) return refusal("身份证号码有误");
    return call.me().notes["realName"] = {{"status", kCertified},
                                          {"id", call.text("id")},
                                          {"name", call.text("name")},
                                          {"desc", "认证通过"},
                                          {"freshtime", dateOf(call.world.now()).text}};
}

}  // namespace

Json realNameOf(const Player& player) {
    return Json{{"status", 0}}.with(player.notes["realName"]);
}

void addSecurityRoutes(Routes& routes) {
    addContactRoutes(routes, kMobile);
    addContactRoutes(routes, kEmail);
    routes.get("/realname/info", [](Call& call) { return realNameOf(call.me()); });
    routes.post("/realname/auth", certify);
}

}  // namespace sandbox
