#pragma once

#include "Result/Common/ResultScreen.h"
#include "Shared/Records/ResultRecords.h"

// The end of a Changsha hand: the player's own large panel under a small one for each opponent. A hand without a winner
// gets only a logo and two buttons.
class CSResultLayer : public ResultScreen, public EventWrapper {
public:
    CSResultLayer(bool online, const QYCSRESULTDATA& hand);

protected:
    void onBackKey() override { close(); }

private:
    void close();
    void initPanels(Node* container, bool online, const QYCSRESULTDATA& hand);
    void initMenu(bool offersNextHand);
    void initNoWinner(Node* container, bool offersNextHand);
    void addCloseButton();
    void shareUpdateReusltInfo(bool areButtonsShown);

    // In a shared picture the slogan takes the place of these buttons.
    Node* m_buttons = nullptr;
    Node* m_slogan = nullptr;
};
