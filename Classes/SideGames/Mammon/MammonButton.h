#pragma once

#include "UI/Kit.h"
#include "UI/Widgets/NoticeBubble.h"

using MammonPop = NoticeBubble;

// The god of wealth's entry on a table, which shows how full the pot is. Anchored at (0, 0).
class MammonButton : public Node {
public:
    MammonButton();

    void updateView(std::int64_t deposit, std::int64_t cost);
    void showOutline() { m_outline->setVisible(true); }
    // Tells of a draw that ended unseen.
    void hiddenMammon(const std::string& text) {
        add(make<MammonPop>(text), {.at = {40, 108}, .anchor = Anchor::Right});
    }

private:
    static void onClick();

    Node* m_outline;
    Label* m_fill;
};
