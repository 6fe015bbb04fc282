#include "Account/Profile/ModifyController.h"

#include "App/Model/UserModel.h"
#include "App/Util/Text.h"
#include "App/Util/Validators.h"
#include "Net/Web/Results/AccountResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/AccountEvents.h"
#include "UI/Flow/Replies.h"

namespace {

constexpr int kMaxNickWidth = 10;

const char* faultOf(const std::string& nick) {
    if (nick.empty()) return "昵称不能为空";
    if (GetStringLength(nick) > kMaxNickWidth) return "昵称不能超过5个汉字或10个字符";
    if (HasSpecialChars(nick)) return "昵称不能包含空格或特殊字符";
    return nullptr;
}

bool validateModifyUserInfo(const std::string& nick) {
    const char* fault = faultOf(nick);
    if (fault) toast(fault);
    return !fault;
}

bool accept(const char* handler, const WebResult& reply) {
    engine::log("ModifyController::%s >>>[code=%d]", handler, reply.code);
    return acceptReply(reply);
}

}  // namespace

ModifyController::ModifyController() : Controller(NAME) {
    on(EVT_MODIFY_GENDER, &ModifyController::doModifyGender);
    on(EVT_MODIFY_NICK, &ModifyController::doModifyNick);
    on(EVT_MODIFY_FACE, &ModifyController::doModifyFace);
    on(EVT_MODIFY_USERINFO, &ModifyController::doModifyUserInfo);
}

void ModifyController::doModifyGender(int gender) {
    showWaiting();
    app->web->doModifyGender(gender, guarded(&ModifyController::onModifyGenderComplete));
}

void ModifyController::doModifyNick(const std::string& nick) {
    if (m_isNickPending) return;
    if (!validateModifyUserInfo(nick)) return engine::log("ModifyController >>> 客户端修改昵称校验失败");
    m_isNickPending = true;
    showWaiting();
    app->web->doModifyNick(nick, guarded(&ModifyController::onModifyNickComplete));
}

void ModifyController::doModifyFace(const std::string& avatar) {
    showWaiting();
    app->web->doModifyFace(avatar, guarded(&ModifyController::onModifyFaceComplete));
}

void ModifyController::doModifyUserInfo(const ProfileChange& change) {
    if (!validateModifyUserInfo(change.nickname)) {
        return engine::log("ModifyController::doModifyUserInfo >>> 客户端修改昵称校验失败");
    }
    showWaiting();
    app->web->doModifyUserInfo(change.nickname, change.gender, guarded(&ModifyController::onModifyUserInfoComplete));
}

void ModifyController::onModifyGenderComplete(const ModifyGenderResult& reply) {
    if (accept(__func__, reply)) model<UserModel>().updateMyGender(reply.gender);
}

void ModifyController::onModifyNickComplete(const ModifyNickResult& reply) {
    m_isNickPending = false;
    if (accept(__func__, reply)) model<UserModel>().updateMyNickName(reply.nick);
}

void ModifyController::onModifyFaceComplete(const ModifyFaceResult& reply) {
    if (!accept(__func__, reply)) return dispatchEvent(NTF_CHANGE_FACE_FAILED);
    model<UserModel>().updateMyAvatar(reply.avatar);
    model<UserModel>().updateMyFaceUrl(reply.avatarurl);
    dispatchEvent(NTF_CHANGE_FACE_FINISH);
}

void ModifyController::onModifyUserInfoComplete(const ModifyUserInfoResult& reply) {
    if (!accept(__func__, reply)) return;
    auto& users = model<UserModel>();
    users.updateMyNickName(reply.nick);
    users.updateMyGender(reply.gender);
    users.updateModifyTime(reply.time);
    dispatchEvent(NTF_MODIFY_USERINFO_FINISH);
}
