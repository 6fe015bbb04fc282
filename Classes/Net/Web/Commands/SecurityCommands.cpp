/*
 * Covers real-name data, binding and unbinding a phone or email address, and resetting a password
 * through either. Binding and unbinding take two calls, one that asks for a code and one that
 * sends it back. A reset takes three: ask for a code, exchange it for an authorisation code, then
 * send that with the new password. Small readers for the contact are combined with withTime or
 * withAuthCode, so that the phone and email variants share the rest.
 */
#include "App/Config/Constants.h"
#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/SecurityResults.h"

namespace {

// Used for both the query and the submission, so either reply delivers the full real-name record.
void readRealName(RealNameResult& result, const JsonReader& from) {
    result.info = parseRealNameInfo(from);
}

// Phone and email replies both end up in `contact`; only the key differs.
void readPhone(ContactResult& result, const JsonReader& from) {
    result.contact = from("telnum");
}

// An address that was sent as "emailbox" also comes back as "email".
void readEmail(ContactResult& result, const JsonReader& from) {
    result.contact = from("email");
}

// Wraps a contact reader and then reads "time" as well. The result's type is left open because the
// wrapped commands have different result types, each of which needs a `time` member and must suit
// the wrapped reader.
template <auto ReadContact>
constexpr auto withTime = [](auto& result, const JsonReader& from) {
    ReadContact(result, from);
    result.time = from("time");
};

// Reads the contact, then the account name and the authorisation code that the last step of a
// reset needs. The result is passed on to the contact reader, so ResetCheckResult has to be usable
// as a ContactResult.
template <auto ReadContact>
void withAuthCode(ResetCheckResult& result, const JsonReader& from) {
    ReadContact(result, from);
    result.user = from("user");
    result.authcode = from("authcode");
}

using GetRealNameInfoCommand = Get<"/realname/info", RealNameResult, readRealName>;
using RealNameCommand = Post<"/realname/auth", RealNameResult, readRealName>;
using MobileBindVerifyCodeCommand = Post<"/safe/mobile/bind/verifycode">;
using MobileBindValidateCommand = Change<"/safe/mobile/bind/validate", MobileBindValidateResult, withTime<readPhone>>;
using MobileUnBindVerifyCodeCommand = Post<"/safe/mobile/unbind/verifycode">;
using MobileUnBindValidateCommand =
    Change<"/safe/mobile/unbind/validate", MobileUnBindValidateResult, withTime<readPhone>>;
using EmailBindVerifyCodeCommand = Post<"/safe/emailbox/bind/verifycode", EmailBindVerifyCodeResult, readEmail>;
using EmailBindValidateCommand = Change<"/safe/emailbox/bind/validate", EmailBindValidateResult, withTime<readEmail>>;
using EmailUnBindVerifyCodeCommand = Post<"/safe/emailbox/unbind/verifycode", EmailUnBindVerifyCodeResult, readEmail>;
using EmailUnBindValidateCommand =
    Change<"/safe/emailbox/unbind/validate", EmailUnbindValidateResult, withTime<readNothing>>;
using MobileResetPWDVerifyCodeCommand =
    Post<"/safe/mobile/findpwd/verifycode", MobileResetPWDVerifyCodeResult, readPhone>;
using MobileResetPWDValidateCommand =
    Post<"/safe/mobile/findpwd/forgetpwd", MobileResetPWDValidateResult, withAuthCode<readPhone>>;
using MobileBoxResetPWDCommand = Change<"/safe/mobile/findpwd/resetpwd">;
using EmailBoxFindPWDVerifyCodeCommand = Post<"/safe/emailbox/findpwd/verifycode", EmailBoxVerifyCodeResult, readEmail>;
using EmailBoxFindPWDCommand = Post<"/safe/emailbox/findpwd/forgetpwd", EmailBoxFindPWDResult, withAuthCode<readEmail>>;
using EmailBoxResetPWDCommand = Change<"/safe/emailbox/findpwd/resetpwd">;

}  // namespace

bool WebManager::doGetRealNameInfo(WebCallback<RealNameResult> callback) {
    return send<GetRealNameInfoCommand>(std::move(callback), {});
}

// The reply has the same form as that of doGetRealNameInfo, so no second query is needed to see
// the new state.
bool WebManager::doRealName(const std::string& id, const std::string& name, WebCallback<RealNameResult> callback) {
    return send<RealNameCommand>(std::move(callback), {{"id", id}, {"name", name}});
}

// This command names no result type or reader, so the callback gets a plain WebResult without the
// number; the email counterpart does return the address.
bool WebManager::doGetBindPhoneCode(const std::string& telnum, WebCallback<WebResult> callback) {
    return send<MobileBindVerifyCodeCommand>(std::move(callback), {{"telnum", telnum}});
}

// `code` is the one requested through doGetBindPhoneCode. The number is sent again with it, so a
// caller has to keep it between the two calls.
bool WebManager::doBindPhone(const std::string& telnum, const std::string& code,
                             WebCallback<MobileBindValidateResult> callback) {
    return send<MobileBindValidateCommand>(std::move(callback), {{"telnum", telnum}, {"verifycode", code}});
}

bool WebManager::doGetUnbindPhoneCode(const std::string& telnum, WebCallback<WebResult> callback) {
    return send<MobileUnBindVerifyCodeCommand>(std::move(callback), {{"telnum", telnum}});
}

// Takes a code from doGetUnbindPhoneCode; binding and unbinding use separate paths for their
// codes.
bool WebManager::doUnbindPhone(const std::string& telnum, const std::string& code,
                               WebCallback<MobileUnBindValidateResult> callback) {
    return send<MobileUnBindValidateCommand>(std::move(callback), {{"telnum", telnum}, {"verifycode", code}});
}

// The result's `contact` holds the address as the server returned it, which need not be taken from
// the request.
bool WebManager::doGetBindEmailCode(const std::string& email, WebCallback<EmailBindVerifyCodeResult> callback) {
    return send<EmailBindVerifyCodeCommand>(std::move(callback), {{"email", email}});
}

bool WebManager::doBindEmail(const std::string& email, const std::string& code,
                             WebCallback<EmailBindValidateResult> callback) {
    return send<EmailBindValidateCommand>(std::move(callback), {{"email", email}, {"verifycode", code}});
}

bool WebManager::doGetUnbindEmailCode(const std::string& email, WebCallback<EmailUnBindVerifyCodeResult> callback) {
    return send<EmailUnBindVerifyCodeCommand>(std::move(callback), {{"email", email}});
}

// Only the time is read from this reply, because withTime wraps readNothing here. The contact
// isn't filled from it, unlike after unbinding a phone.
bool WebManager::doUnbindEmail(const std::string& email, const std::string& code,
                               WebCallback<EmailUnbindValidateResult> callback) {
    return send<EmailUnBindValidateCommand>(std::move(callback), {{"email", email}, {"verifycode", code}});
}

// First step of a reset by phone. The six reset requests also send the game's id, which the bind
// and unbind requests don't.
bool WebManager::doGetPhoneFindPwdCode(const std::string& telnum,
                                       WebCallback<MobileResetPWDVerifyCodeResult> callback) {
    return send<MobileResetPWDVerifyCodeCommand>(std::move(callback), {{"telnum", telnum}, {"gameid", TARVO_GAME_ID}});
}

// Second step: the code goes in, and the result brings `user` and `authcode`, both of which
// doPhoneFindPwd takes.
bool WebManager::doPhoneFindPwdVerify(const std::string& telnum, const std::string& code,
                                      WebCallback<MobileResetPWDValidateResult> callback) {
    return send<MobileResetPWDValidateCommand>(std::move(callback),
                                               {{"telnum", telnum}, {"verifycode", code}, {"gameid", TARVO_GAME_ID}});
}

// Last step: it sends the authorisation code from the second step, not the code that the user
// typed in. The account name is part of the request, so it has to be kept from the second step
// too.
bool WebManager::doPhoneFindPwd(const std::string& telnum, const std::string& user, const std::string& newPassword,
                                const std::string& authCode, WebCallback<WebResult> callback) {
    return send<MobileBoxResetPWDCommand>(std::move(callback), {{"telnum", telnum},
                                                                {"user", user},
                                                                {"newpwd", newPassword},
                                                                {"authcode", authCode},
                                                                {"gameid", TARVO_GAME_ID}});
}

// The reset requests call the address "emailbox", while the bind and unbind requests call it
// "email"; using one key for both would change what the server receives.
bool WebManager::doGetEmailFindPwdCode(const std::string& email, WebCallback<EmailBoxVerifyCodeResult> callback) {
    return send<EmailBoxFindPWDVerifyCodeCommand>(std::move(callback),
                                                  {{"emailbox", email}, {"gameid", TARVO_GAME_ID}});
}

// The result holds the account name as well as the authorisation code, although only the latter
// goes into doEmailFindPwd.
bool WebManager::doEmailFindPwdVerify(const std::string& email, const std::string& code,
                                      WebCallback<EmailBoxFindPWDResult> callback) {
    return send<EmailBoxFindPWDCommand>(std::move(callback),
                                        {{"emailbox", email}, {"verifycode", code}, {"gameid", TARVO_GAME_ID}});
}

// Unlike the phone variant, this takes no account name: the address and the authorisation code are
// all that identifies the reset.
bool WebManager::doEmailFindPwd(const std::string& email, const std::string& newPassword, const std::string& authCode,
                                WebCallback<WebResult> callback) {
    return send<EmailBoxResetPWDCommand>(
        std::move(callback),
        {{"emailbox", email}, {"newpwd", newPassword}, {"authcode", authCode}, {"gameid", TARVO_GAME_ID}});
}
