#pragma once

#include <array>

#include "Shared/Records/BetRecords.h"
#include "UI/Kit.h"

// One prize on the ring, centred on its position. It starts hidden.
class BetItem : public Node {
public:
    explicit BetItem(const QYBETITEM& prize);

    void onTwinkle() { setVisible(true); }
    void onStart();
    void onOver(bool won) { m_count->setColor(won ? Colors::Red : Colors::White); }
    void onBeted(bool won);

private:
    Label* m_count;
};

// The sixteen cells around the centre panel and the highlight that runs over them. Its position is the middle of the
// top left cell.
class BetRing : public Node {
public:
    using Callback = std::function<void()>;

    BetRing();

    // Reveals other prizes one by one. The next spin starts at the first cell.
    void updateItems(std::vector<int> seqs, Callback onRevealed);
    // False, and nothing turns, when no cell holds the prize.
    bool startSpin(int seq, Callback onStopped);
    // The won cell pulses.
    void showWon();

private:
    void twinkleItem();
    void onGridUpdate(float counter, int spinFrom, int spinTo);
    void onGridTimerEnd();

    Node* m_highlight;
    std::array<Node*, 3> m_trail;
    Node* m_itemLayer;
    std::vector<BetItem*> m_items;
    std::vector<int> m_seqs;
    Callback m_onRevealed;
    int m_revealed = 0;
    std::optional<int> m_wonIndex;
};
