#pragma once

#include "App/Framework/View.h"

// A prop that can be thrown at another player, with the number held and the charm that it brings.
class CIExpItem : public Node {
public:
    CIExpItem(int propId, int count);

    int getExpPropId() const { return m_propId; }
    // Without any, it invites the player to buy some.
    void updatePropNum(int count);

private:
    void addCharm();

    int m_propId;
    NineSlice* m_badge;
    Label* m_count;
    Node* m_buy;
};
