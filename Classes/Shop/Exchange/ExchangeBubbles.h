#pragma once

#include "UI/Kit.h"

// A speech bubble that points at its position. It starts hidden; while it shows, a tap anywhere only closes it.
class ExchangeBubble : public Node {
public:
    void toggle();

protected:
    ExchangeBubble(Size size, float anchorX);

    Node* panel() const { return m_panel; }
    bool onTouchBegan(const Touch&) override { return isShown(); }
    void onTouchEnded(const Touch&) override;

private:
    Node* m_panel;
};

// Says why a phone-credit order has failed.
class ExchangeRecordTips : public ExchangeBubble {
public:
    ExchangeRecordTips();
};

// Shows how far a phone-credit order has come.
class ExchangeHelpTips : public ExchangeBubble {
public:
    ExchangeHelpTips();
};
