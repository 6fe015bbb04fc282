#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/AccountRecords.h"

// Changes the player's nickname, gender and face. The model takes what the server answers, not what was asked for.
class ModifyController : public Controller {
public:
    static constexpr auto NAME = "ModifyController";

    ModifyController();

private:
    void doModifyGender(int gender);
    void doModifyNick(const std::string& nick);
    void doModifyFace(const std::string& avatar);
    void doModifyUserInfo(const ProfileChange& change);

    void onModifyGenderComplete(const ModifyGenderResult& reply);
    void onModifyNickComplete(const ModifyNickResult& reply);
    void onModifyFaceComplete(const ModifyFaceResult& reply);
    void onModifyUserInfoComplete(const ModifyUserInfoResult& reply);

    bool m_isNickPending = false;
};
