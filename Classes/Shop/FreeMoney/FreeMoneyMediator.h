#pragma once

#include "App/Framework/Mediator.h"
#include "Shared/Records/FreeMoneyRecords.h"

class GetMoneyDialog;

// Shows the free-beans dialog and the review prompt wherever the hall's navigation is.
class FreeMoneyMediator : public Mediator {
public:
    static constexpr auto NAME = "FreeMoneyMediator";

    FreeMoneyMediator();

private:
    void onShowFreeMoney(const std::vector<QYFREEMONEYINFO>& offers);
    void onCommentConfirm();

    ViewSlot<GetMoneyDialog> m_dialog;
};
