#pragma once

#include "App/Framework/View.h"

// A yellow speech bubble as wide as its text, with an arrow under its right end. Anchored at (0, 0).
class CommonYellowTip : public Node {
public:
    explicit CommonYellowTip(const std::string& text);

    void updateView(const std::string& text);

private:
    Node* m_bubble;
    Label* m_text;
    Node* m_arrow;
};
