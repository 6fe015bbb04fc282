#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/Basics.h"
#include "Shared/Records/InvitedRecords.h"

// What the server last said about the player's invitations, kept up with the rewards claimed since.
class InvitedModel : public Model {
public:
    static constexpr auto NAME = "InvitedModel";

    InvitedModel() : Model(NAME) {}

    void reset() override {
        m_invitedInfo = {};
        m_activateInfo = {};
    }

    const QYINVITEDINFO& getInvitedInfo() const { return m_invitedInfo; }
    void setInvitedInfo(QYINVITEDINFO info) { m_invitedInfo = std::move(info); }

    const QYINVITEDACTIVATEINFO& getActivateInfo() const { return m_activateInfo; }
    void setActivateInfo(const QYINVITEDACTIVATEINFO& info) { m_activateInfo = info; }

    // Both add to what has been earned so far.
    void updateAwardMoney(Money beans) { m_invitedInfo.haveRewarded.rewardedmoney += static_cast<std::int64_t>(beans); }
    void updateAwardTicket(int tickets) { m_invitedInfo.haveRewarded.rewardedticket += tickets; }

private:
    QYINVITEDINFO m_invitedInfo;
    QYINVITEDACTIVATEINFO m_activateInfo;
};
