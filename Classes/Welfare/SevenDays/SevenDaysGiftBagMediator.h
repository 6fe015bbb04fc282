#pragma once

#include "App/Framework/Mediator.h"

class SevenDaysGiftBagDialog;

// Opens the seven-day gift bag, or refreshes it where it is open.
class SevenDaysGiftBagMediator : public Mediator {
public:
    static constexpr auto NAME = "SevenDaysGiftBagMediator";

    SevenDaysGiftBagMediator();

private:
    void onShowGiftsBagDialog();
    void onRemoveGiftsBagDialog() { m_dialog.remove(); }

    ViewSlot<SevenDaysGiftBagDialog> m_dialog;
};
