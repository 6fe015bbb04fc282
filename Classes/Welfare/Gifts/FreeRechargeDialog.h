#pragma once

#include "Shared/Records/ShopRecords.h"
#include "UI/Dialogs/BaseDialog.h"
#include "UI/Flow/PackCycler.h"

class PropItemBroken;

// The offer to a player who has run out of beans at a table: the first purchase with its gifts, for a limited time, or
// else a pack from the shop. Its close button sends NTF_REMOVE_FREECHARGE, and the table's mediator takes it away.
class FreeRechargeDialog : public BaseDialog {
public:
    enum class Mode { Recommendation, FirstPurchase };

    // The offer that the player is entitled to now.
    static RefPtr<FreeRechargeDialog> create();

    FreeRechargeDialog(Mode mode, const QYFIRSTPURCHASE& offer);

protected:
    void onClose() override;
    void onPressKeyBack() override {}

private:
    void addDecorations();
    Node* addFrame(Size size, float y);

    void addRecommendation();
    void showPackPrice();
    void exchangeCount();

    void addFirstPurchase(const QYFIRSTPURCHASE& offer);
    void addCountdown(int seconds);
    void showTimeLeft(const std::string& text);
    void updateCountTime();

    PackCycler m_packs;
    PropItemBroken* m_packItem = nullptr;
    Label* m_price = nullptr;

    int m_secondsLeft = 0;
    Node* m_ribbon = nullptr;
    Label* m_timeLeft = nullptr;
    Label* m_closingText = nullptr;
};
