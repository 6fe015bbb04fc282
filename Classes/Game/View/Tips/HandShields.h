#pragma once

#include "Shared/Records/TableRecords.h"
#include "UI/Kit.h"

// The bands that dim the own hand while it is played for the player.

// After a declared ready hand. It takes no touches.
struct HandReadyNode : Node {
    HandReadyNode();
};

// During automatic play, with the button that ends it.
struct AutoPlayNode : HandReadyNode {
    AutoPlayNode();
};

// While the server plays for the player. A tap on the hand is a click on MENU::CancelTrusteeship.
class TrusteeshipNode : public Node {
public:
    TrusteeshipNode();

    // The player has asked to play again; the shield stays until the server agrees.
    void trusteeshipCanceling() { m_text->setText("正在取消托管"); }
    void updateStatus(TRUSTEESHIP status);
    // Makes the band cover something of that size.
    void updateHeight(Size covered);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;

private:
    Node* m_background;
    Label* m_text;
};
