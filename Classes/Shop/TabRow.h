#pragma once

#include "UI/Kit.h"

// The tabs along the top of the shop and of the exchange centre, hanging from the node's height. A tap only asks for a
// tab; the row shows nothing, and changes nothing, until it is told which one is current.
class TabRow : public Node {
public:
    TabRow(const std::vector<std::string>& captions, std::function<void(int index)> onMenuClick);

    void setCurrent(int index);

private:
    struct Tab {
        Node* selected;
        Node* unselected;
    };

    std::vector<Tab> m_tabs;
};
