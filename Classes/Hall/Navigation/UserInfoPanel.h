#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/UserRecords.h"

class Avatar;
class MoneyBar;
class Nickname;

// The player's name and beans in the top left corner: beside the avatar in the hall, beside the back arrow elsewhere.
class UserInfoPanel : public Node {
public:
    UserInfoPanel(const QYDISPLAYEDINFO& info, bool isInHall);

    void updateInfo(const QYDISPLAYEDINFO& info);
    void updateUserMoney(Money amount);

private:
    void addAvatar();

    Avatar* m_avatar = nullptr;
    Nickname* m_nickname;
    MoneyBar* m_money;
};
