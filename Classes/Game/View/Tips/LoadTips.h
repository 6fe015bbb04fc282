#pragma once

#include <span>

#include "App/Framework/View.h"

// The line of advice that changes while the player waits for a table; never the same one twice in a row.
class LoadTips : public Node {
public:
    using Texts = std::span<const char* const>;

    // The advice of the two-player and RoreDi-family tables.
    LoadTips();

    void doLoadTips();
    void stopLoadTips() { unTick(&LoadTips::txtCut); }

protected:
    explicit LoadTips(Texts texts);

private:
    int randomIndex() const;
    void txtCut();

    Texts m_texts;
    int m_index;
    Label* m_label;
};
