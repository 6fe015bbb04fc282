/*
 * Shows the bag as a scrolling grid of PropItem cells beside a panel that describes one prop.
 * Entering the screen requests the props, and updatePropsInfo() then builds the cells from
 * PropModel and selects the first. Clicks pass through propItemClick() to select(), which marks
 * the cell and fills the panel. A repeating tick lets the cells and the panel update their timed
 * props.
 */
#include "Hall/UserCenter/UserPropLayer.h"

#include "App/Framework/AppModel.h"
#include "Engine/Widgets/ScrollView.h"
#include "Hall/UserCenter/PropItem.h"
#include "Hall/UserCenter/PropItemDetail.h"
#include "Hall/UserCenter/UserCenterSheet.h"
#include "Shared/Events/PropEvents.h"
#include "Shop/Model/PropModel.h"

namespace {

constexpr Size kGrid{800, 560};
constexpr int kColumns = 5;
constexpr Vec2 kCellGap{8, 26};

// The fixed ids come first, then the model's other props in its own order, without duplicates. The
// list is therefore never empty, which updatePropsInfo() relies on when it takes the first cell.
std::vector<int> listedProps() {
    std::vector<int> ids{PropId::ResignCard,  PropId::Horn,        PropId::BeanTicket, PropId::Ticket,
                         PropId::Kiss,        PropId::Brick,       PropId::Bomb,       PropId::Rose,
                         PropId::ScoreEraser, PropId::EscapeEraser};
    for (const auto& prop : model<PropModel>().getPropInfos()) {
        if (std::ranges::count(ids, prop.id) == 0) ids.push_back(prop.id);
    }
    return ids;
}

}  // namespace

UserPropLayer::UserPropLayer() : Node(kUserCenterSheet) {
    m_grid = add(make<engine::ScrollView>(kGrid), {.at = fromTop(35, 49), .anchor = Anchor::TopLeft});
    add(nineSlice("bg/bg_change_brown_line.png", Size{405, tall(580)}),
        {.at = fromTop(853, 330), .anchor = Anchor::Left});
    m_detail =
        add(make<PropItemDetail>(model<PropModel>().getPropInfo(PropId::ResignCard)), {.anchor = Anchor::Center});
    m_detail->setPosition(fromTop(1061, m_detail->getHeight() / 2) - Vec2{0, 26});
}

void UserPropLayer::onEnter() {
    after(0, [] { dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Visible); });
    tick(&UserPropLayer::updateTimeProp, 1);
}

void UserPropLayer::updatePropsInfo() {
    m_grid->content()->removeAllChildren();
    // These are plain pointers to the children just removed, so they have to go with them.
    m_cells.clear();
    const auto ids = listedProps();
    const int count = static_cast<int>(ids.size());
    // Rounds up, so a partly filled row counts: 12 props give (12 + 4) / 5 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    for (int index = 0; index < count; ++index) {
        const auto cell =
            make<PropItem>(model<PropModel>().getPropInfo(ids[index]), [this, index] { propItemClick(index); });
        // Heights grow upwards, so rows are counted from the bottom. Of 12 props, index 0 lands in
        // row 2, the top one, and index 11 in column 1 of row 0.
        const Vec2 at{index % kColumns * (cell->getWidth() + kCellGap.x),
                      (rows - 1 - index / kColumns) * (cell->getHeight() + kCellGap.y)};
        m_cells.push_back(m_grid->content()->add(cell, {.at = at, .anchor = Anchor::BottomLeft}));
    }
    // The first cell stands in the top row, so its upper edge is the height of the whole content.
    m_grid->setContentSize({kGrid.width, m_cells.front()->getBoundingBox().top()});
    select(0);
}

void UserPropLayer::updatePropItem(const QYPROPINFO& prop) {
    const auto cell = std::ranges::find(m_cells, prop.id, &PropItem::getPropItemId);
    if (cell != m_cells.end()) (*cell)->updateRamindInfo(prop);
    m_detail->updateView(prop);
}

void UserPropLayer::propItemClick(int index) {
    if (index == m_selected) return;
    playClick();
    select(index);
}

// The index must belong to an existing cell, so this can't be called before the grid is filled.
void UserPropLayer::select(int index) {
    m_selected = index;
    for (auto* cell : m_cells) cell->setChosen(cell == m_cells[index]);
    m_detail->updateView(model<PropModel>().getPropInfo(m_cells[index]->getPropItemId()));
}

void UserPropLayer::updateTimeProp() {
    for (auto* cell : m_cells) cell->updateTimeProp();
    m_detail->updateTimeProp();
}
