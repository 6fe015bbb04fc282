#pragma once

#include "App/Framework/View.h"

// A small yellow speech bubble that is as wide as its text and points down. Anchored at (0, 0).
class CommonYellowTip : public Node {
public:
    explicit CommonYellowTip(const std::string& text = {});

    void updateView(const std::string& text);

private:
    Node* m_bubble;
    Label* m_label;
    Node* m_arrow;
};
