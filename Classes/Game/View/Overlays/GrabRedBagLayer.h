#pragma once

#include "Shared/Records/PropRecords.h"
#include "Shared/Records/TableRecords.h"
#include "UI/Kit.h"

// One falling red bag.
class RedBagBtn : public Node {
public:
    RedBagBtn(RedBagId id, const std::function<void(RedBagBtn*)>& onTap);

    RedBagId getRedBagId() const { return m_id; }

private:
    RedBagId m_id;
};

// The rain of red bags that follows a duel win. A tap on any bag of a wave asks for that wave's prize.
class GrabRedBagLayer : public Layer {
public:
    GrabRedBagLayer();

    void addNewRedBag(RedBagId id);
    // Floats the prize up from the last tap.
    void addMoneyAction(const QYPROPINFO& prize);
    // Adds a button that asks for the layer's removal.
    void initMenu();

private:
    void onMenuClick(RedBagBtn* bag);
    static void dropBag(RedBagBtn* bag);

    std::vector<Vec2> m_spawnPoints;
    Vec2 m_lastTap;
};
