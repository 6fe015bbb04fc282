#pragma once

#include "App/Framework/Mediator.h"

class ChangeFaceDialog;

// Shows the choice of faces until the server has taken one.
class ChangeFaceMediator : public Mediator {
public:
    static constexpr auto NAME = "ChangeFaceMediator";

    ChangeFaceMediator();

private:
    ViewSlot<ChangeFaceDialog> m_dialog;
};
