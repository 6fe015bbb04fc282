#pragma once

#include "App/Framework/Mediator.h"

class MammonDialog;

// Shows the god of wealth's dialog, and keeps it while it is closed to its button.
class MammonMediator : public Mediator {
public:
    static constexpr auto NAME = "MammonMediator";

    MammonMediator();

    void onRegister() override { onRemoveMammonDialog(); }
    void onRemove() override { onRemoveMammonDialog(); }

private:
    void onShowMammonDialog();
    void onStartDraw();
    void onUpdateView();
    void onRemoveMammonDialog();

    ViewSlot<MammonDialog> m_dialog;
};
