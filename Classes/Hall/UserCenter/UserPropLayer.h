#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/PropRecords.h"

namespace engine {
class ScrollView;
}
class PropItem;
class PropItemDetail;

// The bag: a grid of props and the description of one. Ten props are always listed, held or not. It fetches the props
// each time that it comes on screen, and its grid is empty until they have arrived.
class UserPropLayer : public Node {
public:
    UserPropLayer();

    void updatePropsInfo();
    // Also describes that prop, without moving the selection.
    void updatePropItem(const QYPROPINFO& prop);

protected:
    void onEnter() override;

private:
    void propItemClick(int index);
    void select(int index);
    void updateTimeProp();

    engine::ScrollView* m_grid;
    PropItemDetail* m_detail;
    std::vector<PropItem*> m_cells;
    int m_selected = 0;
};
