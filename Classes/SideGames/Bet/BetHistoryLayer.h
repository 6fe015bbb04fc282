#pragma once

#include "UI/Dialogs/BaseDialog.h"

// The player's past prizes on one tab, and what the lottery's props are good for on the other.
class BetHistoryLayer : public BaseDialog {
public:
    BetHistoryLayer();

private:
    struct Tab {
        Button* button;
        Node* page;
    };

    void addTab(const std::string& title, float buttonX, const RefPtr<Node>& page, Vec2 pageAt);
    void showTag(std::size_t index);

    std::vector<Tab> m_tabs;
};
