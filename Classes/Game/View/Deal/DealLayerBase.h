#pragma once

#include "App/Framework/View.h"

// What the deal animations share: the wall around the middle of the table, and the count of its tiles. A deal ends
// with NTF_DEAL_END; its owner then has it wound up, which sends NTF_DRAW_HAND_TILET.
class DealLayerBase : public Layer {
public:
    static constexpr int kWallTiles = 108;

    bool getIsDealFinish() const { return m_isFinished; }
    void setIsDealFinish(bool finished) { m_isFinished = finished; }

    // Winds the deal up at once, wherever it is.
    void finish();

protected:
    explicit DealLayerBase(bool isFinished);

    // A sprite for each place of the wall, clockwise from the bottom of the left side, in stacks of two.
    static std::vector<RefPtr<Sprite>> buildWall(Node& parent, bool visible = true);
    static Vec2 getWallPosition(int index);

    // The steps of a deal run on this node, so that winding up stops them.
    Node& getStepNode() const { return *m_stepNode; }
    void takeFromWall(int count);
    // Takes the deal off the table.
    virtual void clearDeal() = 0;

private:
    Node* m_stepNode;
    int m_tilesLeft = kWallTiles;
    bool m_isFinished;
};
