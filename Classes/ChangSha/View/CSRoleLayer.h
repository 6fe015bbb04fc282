/*
 * Builds the seats of the Changsha table, filling the layer with kMaxSeats roles that differ from
 * the common ones in the icons for a chow, a kong-yao and a start-of-hand win. The other actions
 * fall through to the icons of Role.
 */
#pragma once

#include "Game/View/Seats/RoleLayer.h"

// A seat of the Changsha table, which has action icons of its own.
class CSRole : public Role {
public:
    using Role::Role;

protected:
    std::string getActionRes(const QYACTIONTYPE& action) const override {
        switch (action.action) {
            case ACTION_TYPE::Chow: return "changsha/icon/icon_cs_action_chow.png";
            case ACTION_TYPE::KongYao: return "changsha/icon/icon_cs_action_kongyao.png";
            case ACTION_TYPE::HandHu: return "changsha/icon/icon_cs_action_handhu.png";
            default: return Role::getActionRes(action);
        }
    }
};

struct CSRoleLayer : RoleLayer {
    CSRoleLayer() { addSeats<CSRole>(kMaxSeats); }
};

using CSBeanInfoSprite = BeanInfoSprite;
