#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/HallRecords.h"

class UserCenterLayer;

// Shows the user centre and keeps it in step with the player's data and the bag. It also explains a prop.
class UserCenterMediator : public Mediator {
public:
    static constexpr auto NAME = "UserCenterMediator";

    UserCenterMediator();

private:
    void showUserCenter(std::optional<UserCenterPage> page);
    void updateUserDisplay();
    void getPropDesTipShow(int propId);

    ViewSlot<UserCenterLayer> m_center;
};
