#pragma once

#include "Hall/Navigation/TabbedPage.h"
#include "Shared/Records/HallRecords.h"

class UserInfoPage;
class UserPropLayer;

// The user centre: the player's information and the bag. Both stay alive, and up to date, behind the other's tab.
class UserCenterLayer : public TabbedPage {
public:
    explicit UserCenterLayer(UserCenterPage page);

    UserInfoPage& info() const { return *m_info; }
    UserPropLayer& bag() const { return *m_bag; }

private:
    RefPtr<UserInfoPage> m_info;
    RefPtr<UserPropLayer> m_bag;
};
