#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/PropRecords.h"

// The scroll beside the bag that describes one prop and offers to use it, to buy it or to say where to get it.
class PropItemDetail : public Node {
public:
    enum class MENU_TYPE { Buy = 0, Get = 1, Use = 2 };

    explicit PropItemDetail(const QYPROPINFO& prop);

    void updateView(const QYPROPINFO& prop);
    // Counts a timed prop down; once it has run out, it is offered for sale.
    void updateTimeProp();

private:
    Vec2 belowTop(float depth) const { return {getWidth() / 2, getHeight() - depth}; }
    void addDescription();
    void updateRemaining();
    void updateMenu(MENU_TYPE type);
    void onMenuClick(MENU_TYPE type) const;
    void use() const;

    QYPROPINFO m_prop;
    Node* m_content;
    Label* m_remaining;
    Node* m_menu;
};
