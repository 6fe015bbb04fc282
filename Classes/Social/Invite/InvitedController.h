#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/Results/InvitedResults.h"

// The requests of the invitation programme: its state, the activation, the rewards and an inviter's code.
class InvitedController : public Controller {
public:
    static constexpr auto NAME = "InvitedController";

    InvitedController();

private:
    void doGetInvitedInfo();
    void doGetInvitedReward();
    void doVerify(std::uint64_t code);
    void doGetInvitedActivate();

    void onGetInvitedInfoComplete(const InvitedInfoResult& reply);
    void onGetInvitedRewardComplete(const InvitedGetRewardResult& reply);
    void onVerifyComplete(const InvitedVerifyResult& reply);
    void onGetInvitedActivateComplete(const InvitedActivateResult& reply);
};
