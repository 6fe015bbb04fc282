#pragma once

#include "Shared/Records/TableRecords.h"
#include "UI/Kit.h"

// A run that a claimed tile makes with two tiles of the hand.
struct ChowRun {
    std::vector<int> tiles;
    int claimed = kNoTile;

    OptionChoice toChoice() const;
};

// The bubble above an option button that can be taken in several ways. A tap on an entry sends NTF_OPTION; a touch
// outside only closes the bubble.
class SelectTilePanel : public Node {
public:
    // How a table shows a row of single tiles.
    struct TileRow {
        float height;
        float y;
    };

    SelectTilePanel(OPT_TYPE option, const std::vector<int>& tiles, TileRow row = {145, 81});
    explicit SelectTilePanel(const std::vector<ChowRun>& runs);

protected:
    bool onTouchBegan(const Touch& touch) override;

private:
    SelectTilePanel();

    // Returns the entry's width.
    float addEntry(const RefPtr<Node>& normal, const RefPtr<Node>& pressed, const OptionChoice& choice, Vec2 at);
    void wrapEntries(Size size);

    Node* m_container;
};
