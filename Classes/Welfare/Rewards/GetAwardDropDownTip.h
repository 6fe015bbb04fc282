#pragma once

#include <deque>

#include "App/Framework/View.h"

// A bar of good news that drops from the top edge of the screen. Texts show one after the other.
class GetAwardDropDownTip : public Node {
public:
    static GetAwardDropDownTip* getInstance();

    void showDropDownTip(const std::string& text);

private:
    void showFirstText();
    void onTextGone();

    // The first is the one on screen.
    std::deque<std::string> m_texts;
};
