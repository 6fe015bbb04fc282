#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/MenuRecords.h"

struct COUNTBARINFO {
    std::string background;
    std::string icon;
    std::string button;
    float minWidth = 0;
    MENU menu = MENU::Settings;
    std::string digitAtlas;  // The glyphs '0' to '9' in one row; without it the count is a label.
    Size digitSize;
    float fontSize = 24;
};

// A count on a bar that grows with it. A tap anywhere on it is a click on its menu entry.
class CountBar : public Node {
public:
    explicit CountBar(const COUNTBARINFO& info);

    void update(std::int64_t count);

protected:
    bool onTouchBegan(const Touch&) override { return isShown(); }
    void onTouchEnded(const Touch& touch) override;

private:
    float m_minWidth;
    MENU m_menu;
    Node* m_background;
    Node* m_button = nullptr;
    Label* m_number;
};
