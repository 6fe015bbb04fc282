#pragma once

#include "Shared/Records/PropRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// Offers a relive card to the loser of a duel who cannot pay for revenge. Backing out, or letting the opponent's wait
// run out, gives the duel up. It asks for its own removal with NTF_DUELMATCH_MONEY_LACK.
class DuelMatchMoneyLackDialog : public BaseDialog {
public:
    DuelMatchMoneyLackDialog(int seconds, const QYPROPINFO& reliveCard, int cardValue);

    void updateReliveInfo(const QYPROPINFO& reliveCard);

protected:
    void onShown() override { tick(&DuelMatchMoneyLackDialog::updateCountTime, 1); }
    void onClose() override;
    void onPressKeyBack() override;

private:
    void addPanel(int cardValue);
    void updateCountTime();
    void onMenuClick() const;

    int m_secondsLeft;
    int m_cardsOwned = 0;
    Label* m_ownedLabel = nullptr;
    Label* m_countdownLabel = nullptr;
    LabelButton* m_button = nullptr;
};
