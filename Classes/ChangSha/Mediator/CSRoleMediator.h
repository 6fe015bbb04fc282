#pragma once

#include "ChangSha/View/CSRoleLayer.h"
#include "Game/Mediator/RoleMediator.h"
#include "Shared/Events/TableEvents.h"

// The seats of the Changsha table. The banners of the birds go when anybody leaves.
class CSRoleMediator : public RoleMediator {
public:
    static constexpr auto NAME = "CSRoleMediator";

    CSRoleMediator() : RoleMediator(NAME) {}

protected:
    RefPtr<RoleLayer> createLayer() const override { return make<CSRoleLayer>(); }
    void onSeatClear(int seat) override {
        dispatchEvent(NTF_BIRD_CLEAR);
        RoleMediator::onSeatClear(seat);
    }
};
