#pragma once

#include "App/Framework/View.h"

// The birds of a won hand: their tiles are turned up at the catcher, then a bird flies to each seat that they hit.
// Seats are screen seats.
class CSCatchBirdLayer : public Layer {
public:
    // A seat keeps the first count that it is given.
    void storeChickNumData(int seat, int count, int catcher);
    // The counts and the catcher may still arrive in the same frame.
    void showBridsTitle(const std::vector<int>& tiles);
    // Hides the birds and their banners; the tiles stay.
    void hideBird();
    void clear();

private:
    void showTitle();
    void showChickNum();
    void flyBirdTo(int seat, int count);

    std::vector<int> m_birdTiles;
    int m_catcher = 0;
    std::map<int, int> m_hitCounts;
    RefPtr<Node> m_hits;
};
