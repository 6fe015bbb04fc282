#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/TableRecords.h"

class Role;
class RoleLayer;

// Keeps the seats in step with who sits there and what they do. Events for a seat that the table lacks are ignored.
class RoleMediator : public Mediator {
public:
    static constexpr auto NAME = "RoleMediator";

    explicit RoleMediator(std::string name = NAME);

    void onRegister() override;
    void onRemove() override;

protected:
    virtual RefPtr<RoleLayer> createLayer() const;
    virtual void onSeatClear(int seat);

private:
    template <class... Parameters, class... Arguments>
    void tellSeat(int seat, void (Role::*method)(Parameters...), const Arguments&... arguments);

    void initSelfRoleInfo();
    void onInfoUpdate(UserId userId);
    void onInfoUpdateOffline(UserId userId);
    void onRoleMark(const QYROLEMARK& mark);
    void onRoleMarkClear();
    void onWaitMissingSuit(bool waiting);

    RefPtr<RoleLayer> m_layer;
};
