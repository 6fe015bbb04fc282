/*
 * Implements a list that unfolds and folds by scaling one inner panel. Pressing a row moves the
 * highlight, releasing it as a click goes through choose, which folds the panel and reports to the
 * delegate. Whether the panel is visible serves as the open state, and running actions block
 * input, so both must be kept up by shrinkPanel and magnifierPanel.
 */
#include "Match/Privy/ScrollSelectPanel.h"

namespace {

constexpr Size kPanelSize{250, 280};
constexpr float kFoldTime = 0.2f;

}  // namespace

SelectPanelCell::SelectPanelCell(const std::string& text, Callback onTouchDown, Callback onClick)
    : Button(std::move(onClick), kSize), m_onTouchDown(std::move(onTouchDown)) {
    setAnchor(Anchor::BottomLeft);
    m_frame = add(nineSlice("bg/bg_green_select_frame.png", kSize), {.at = getCenter()});
    m_label = add(label(text, 36), {.at = getCenter()});
    setHighlighted(false);
}

void SelectPanelCell::setHighlighted(bool highlighted) {
    m_frame->setVisible(highlighted);
    m_label->setColor(highlighted ? Colors::White : Palette::Brown);
}

// Reports the press from the look update, so the highlight moves before the click is complete.
void SelectPanelCell::updateLook() {
    if (isSelected()) m_onTouchDown();
}

ScrollSelectPanel::ScrollSelectPanel(Delegate delegate, Side side, std::vector<std::string> entries)
    : m_delegate(std::move(delegate)) {
    const bool isAbove = side == Side::Above;
    // The panel is 280 high, so above it spans -58 to 222 and below it spans -220 to 60, relative
    // to this node.
    const float y = isAbove ? -58 : -220;
    m_panel = add(make<Node>(kPanelSize), {.scale = 0, .visible = false});
    m_background = m_panel->add(nineSlice("bg/bg_belge_arrow_tip.png", kPanelSize, {20, isAbove ? 23 : 75, 220, 20}),
                                {.at = {0, y}, .anchor = Anchor::BottomLeft});
    m_table = m_panel->add(make<engine::TableView>(Size{240, 270}, SelectPanelCell::kSize), {.at = {19, y}});
    // The panel starts out invisible, so this call unfolds it. With no entries it returns early
    // and the panel stays folded.
    updateSelectPanel(std::move(entries), 0);
    setTouchEnabled(true);
}

void ScrollSelectPanel::updateSelectPanel(std::vector<std::string> entries, int index) {
    if (entries.empty()) return;
    // The overload that takes only an index passes a copy of m_entries, so this move does not
    // empty the list.
    m_entries = std::move(entries);
    m_table->setCells(static_cast<int>(m_entries.size()), [this](int row) -> RefPtr<Node> {
        return make<SelectPanelCell>(
            m_entries[row], [this, row] { highlightOnly(row); }, [this, row] { choose(row); });
    });
    highlightOnly(index);
    if (m_panel->isVisible()) {
        shrinkPanel();
    } else {
        magnifierPanel();
    }
}

// Hiding comes after the scaling, so a panel that is still folding counts as open. The delegate is
// not told from here; choose and onTouchBegan do that themselves.
void ScrollSelectPanel::shrinkPanel() {
    m_panel->stopAllActions();
    m_panel->run(act::sequence(act::scaleTo(kFoldTime, 0), act::hide()));
}

void ScrollSelectPanel::magnifierPanel() {
    m_panel->stopAllActions();
    m_panel->setVisible(true);
    m_panel->run(act::scaleTo(kFoldTime, 1));
}

// Touches are refused while the panel is folded or moving. One outside the background folds it and
// is still accepted.
bool ScrollSelectPanel::onTouchBegan(const Touch& touch) {
    if (m_panel->hasActions() || !m_panel->isVisible()) return false;
    if (!m_background->containsWorldPoint(touch.location)) {
        shrinkPanel();
        m_delegate.cancelSelect();
    }
    return true;
}

void ScrollSelectPanel::highlightOnly(int index) {
    for (int row = 0; row < m_table->getCellCount(); ++row) {
        // Rows for which the table has no cell are skipped.
        if (auto* cell = static_cast<SelectPanelCell*>(m_table->getCell(row))) cell->setHighlighted(row == index);
    }
}

void ScrollSelectPanel::choose(int index) {
    // The fold started below counts as an action, so a second tap during it cannot choose again.
    if (m_panel->hasActions()) return;
    playClick();
    shrinkPanel();
    m_delegate.selectScrollIndex(index);
    m_delegate.cancelSelect();
}
