#pragma once

#include "App/Framework/ViewSlot.h"
#include "ChangSha/View/CSMeldViews.h"
#include "Game/View/SeatTiles/RoleTilesLayerBase.h"

using CSTileSetPlay = TileSetPlay;
using CSRolePlayNode = RolePlayNode;

class CSPongKongNode : public PongKongNode {
public:
    explicit CSPongKongNode(int dir) : PongKongNode(dir, kChangShaMelds) {}
};

// The seats' tiles at the Changsha table, with its own displays: the last tile of the wall, the tiles that a kong-yao
// turns up, and what a start-of-hand win shows and pays. With another play type it has no seats.
class CSRoleTilesLayer : public RoleTilesLayerBase {
public:
    explicit CSRoleTilesLayer(PLAY_TYPE playType);

    void handHuAction(const QYVIEWHANDTILES& hand);
    void showBeanChangeAction(const QYCSBEANRESULTACTION& change);
    void haiDiAction(int tile);
    void removeHaidiAction() { m_haiDiPanel.remove(); }
    void KangYaoAction(const QYKONGYAOINFO& info);
    void removeKangYaoAction() { m_kongYaoPanel.remove(); }

    void clear() override;

protected:
    TableVoices voices() const override { return changShaVoices(); }

private:
    ViewSlot<Node> m_haiDiPanel;
    ViewSlot<Node> m_kongYaoPanel;
};
