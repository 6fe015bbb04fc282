/*
 * Runs a drop-down list made of a title button, a sliding panel and a node that ties the two
 * together. Opening and closing both go through ListMenuPanel::doAnimation(), whether a choice, a
 * touch outside or the owning node asks for it. The panel announces each toggle before its
 * visibility changes, and ListMenuNode uses that moment to turn the title's arrow and to report
 * the direction. The panel's visibility tells whether the list is open, while the title only flips
 * a flag of its own, so the two agree as long as both start closed.
 */
#include "UI/Menus/ListMenu.h"

namespace {

using MarkSide = ListMenuPanel::MarkSide;

constexpr float kArrowClosed = 90;
constexpr float kArrowOpen = -90;
constexpr float kSlideTime = 0.2f;
// The panel is clipped this far outside its sides, to leave room for the marks.
constexpr float kMarkRoom = 50;

// Anchored at its point.
RefPtr<Node> freeMark(MarkSide side) {
    const bool pointsRight = side == MarkSide::Right;
    const auto arrow = sprite("bg/bg_purple_arrow.png");
    // The picture serves unchanged for the right and is mirrored for the left. The anchor is on
    // the side of the tip, so the tip touches the given point and the body extends away from it.
    arrow->setFlippedX(!pointsRight);
    arrow->setAnchor(pointsRight ? Anchor::Right : Anchor::Left);
    arrow->add(bitmapLabel("免费", "fonts/common_fnt_7.fnt"),
               {.at = arrow->getCenter() + Vec2{pointsRight ? -5 : 5, 2}, .scale = 0.7f});
    return arrow;
}

// Takes the former part off its parent but does not add the new one, which is left to the caller.
// `old` keeps the former part alive until it has been removed.
template <class T>
void replace(RefPtr<T>& part, const RefPtr<T>& replacement) {
    if (const auto old = std::exchange(part, replacement)) old->removeFromParent();
}

}  // namespace

ListMenu::ListMenu(const std::string& text, const Look& look, Callback onClick)
    : Button(std::move(onClick), look.size), m_gap(look.gap) {
    add(look.background, {.at = {0, 0}, .anchor = Anchor::BottomLeft});
    m_container = add(make<Node>(), {.at = getCenter(), .anchor = Anchor::Center});
    m_label = m_container->add(label("", look.fontSize, look.color), {.anchor = Anchor::Left});
    if (!look.arrowImage.empty()) m_arrow = m_container->add(sprite(look.arrowImage), {.rotation = kArrowClosed});
    // Comes after the label and the arrow are made, because updateText() measures both to size the
    // container.
    updateText(text);
    m_freeMark = add(freeMark(MarkSide::Right), {.at = {50, getHeight() - 12}, .visible = false});
    EffectUtil::setEnableRecursiveCascading(this, true);
}

// Fits the container to the text and the arrow, so that the pair stays centred on the button
// whatever the length of the text. With a text of 100, a gap of 10 and an arrow of 20, the
// container is 130 wide, the label starts at 0 and the arrow is placed at 130. Without an arrow
// the gap is dropped too.
void ListMenu::updateText(const std::string& text) {
    m_label->setText(text);
    const Size size = m_label->getSize() + Size{m_arrow ? m_gap + m_arrow->getWidth() : 0, 0};
    m_container->setSize(size);
    m_label->setPosition(size.at(Anchor::Left));
    if (m_arrow) m_arrow->setPosition(size.at(Anchor::Right));
}

// Flips its own flag instead of being told the state, so it has to run exactly once for each
// toggle of the panel.
void ListMenu::updateMark() {
    if (!m_arrow) return;
    m_isOpen = !m_isOpen;
    m_arrow->setRotation(m_isOpen ? kArrowOpen : kArrowClosed);
}

void ListMenu::updateLook() {
    setColor(isSelected() ? Palette::Pressed : Colors::White);
}

void ListMenu::onTouchEnded(const Touch& touch) {
    // The tint goes first, whether or not the touch counts. A title that was hidden during the
    // touch does not act.
    setSelected(false);
    if (isShown() && containsWorldPoint(touch.location)) activate();
}

ListMenuPanel::ListMenuPanel(const Look& look, std::function<void(int)> onSelect)
    : Node(look.panelSize), m_look(look), m_onSelect(std::move(onSelect)) {
    auto* window = add(make<engine::ClipRect>(Rect{-kMarkRoom, 0, getWidth() + 2 * kMarkRoom, getHeight()}));
    // Starts one panel height too low, which is the closed position: in a panel 200 high the
    // content covers -200 to 0, just below the clipped window of 0 to 200.
    m_content = window->add(make<Node>(getSize()), {.at = {0, -getHeight()}});
    // A square of one point in the middle of the picture is the part that stretches. For a picture
    // of 41 by 41 it runs from 20 to 21 both ways.
    const Rect capInsets{imageSize(look.background).center() - Vec2{0.5, 0.5}, {1, 1}};
    m_content->add(nineSlice(look.background, getSize(), capInsets), {.at = getCenter()});
    m_entries = m_content->add(make<engine::Menu>(), {.at = {0, 0}});
    setVisible(false);
    setTouchEnabled(true);
}

// Rebuilds all rows. Each button captures its index by value, so onSelect receives the position of
// the text in `texts`.
void ListMenuPanel::updateListInfo(const std::vector<std::string>& texts, float fontSize) {
    m_entries->removeAllChildren();
    for (int i = 0; i < std::ssize(texts); ++i) {
        const auto entry = make<ImageButton>(createCell(texts[i], fontSize, false),
                                             createCell(texts[i], fontSize, true), [this, i] { onCellCall(i); });
        m_entries->add(entry, {.at = {getWidth() / 2 + 0.5f, rowTop(i)}, .anchor = Anchor::Top});
    }
}

void ListMenuPanel::updateTipMark(bool show, int index, MarkSide side) {
    replace(m_tipMark, show ? freeMark(side) : nullptr);
    // The tip lies 25 inside the panel and the body reaches outwards over the edge, into the room
    // that the clipping leaves.
    const float x = side == MarkSide::Right ? 25 : getWidth() - 25;
    m_content->add(m_tipMark, {.at = {x, rowTop(index) - m_look.cellSize.height / 2}});
}

// The one switch for both directions. The flag is set and tested in a single step, so calls during
// a slide do nothing, and only `finish` clears it again.
void ListMenuPanel::doAnimation() {
    if (std::exchange(m_isAnimating, true)) return;
    m_entries->setEnabled(false);
    // Must run before setVisible(true) below, since changeMenuMark() reads the old visibility to
    // tell opening from closing.
    if (m_onToggle) m_onToggle();

    const bool opens = !isVisible();
    const auto finish = [this, opens] {
        m_isAnimating = false;
        m_entries->setEnabled(opens);
        setVisible(opens);
    };
    // The panel has to be visible for the slide in either direction; a closing one is hidden in
    // `finish`, once it is out of the window.
    setVisible(true);
    m_content->run(act::sequence(act::moveTo(kSlideTime, {0, opens ? 0 : -getHeight()}), act::call(finish)));
}

// Claims touches on the panel itself. One outside starts the closing but is not claimed, and
// during a slide none is.
bool ListMenuPanel::onTouchBegan(const Touch& touch) {
    if (m_isAnimating || !isShown()) return false;
    if (containsWorldPoint(touch.location)) return true;
    doAnimation();
    return false;
}

RefPtr<Node> ListMenuPanel::createCell(const std::string& text, float fontSize, bool selected) const {
    const auto cell = nineSlice(selected ? m_look.selectedCell : m_look.normalCell, m_look.cellSize);
    cell->add(label(text, fontSize, selected ? Palette::Brown : Colors::White), {.at = cell->getCenter()});
    return cell;
}

// Rows count from 0 at the top. With a height of 300, a top margin of 10, cells of 50 and a gap of
// 4, row 2 has its top at 300 - 10 - 2 * 54 = 182.
float ListMenuPanel::rowTop(int index) const {
    return getHeight() - m_look.topMargin - index * (m_look.cellSize.height + m_look.rowGap);
}

void ListMenuPanel::onCellCall(int index) {
    playClick();
    // The choice is reported while the panel is still open. If the callback closes the panel
    // itself, the call below finds the slide under way and is ignored.
    if (m_onSelect) m_onSelect(index);
    doAnimation();
}

void ListMenuNode::setMenu(const RefPtr<ListMenu>& title) {
    replace(m_title, title);
    add(title, {.at = {0, 0}, .anchor = Anchor::Bottom});
}

void ListMenuNode::setPlainMenu(const RefPtr<Node>& menu) {
    replace(m_plainMenu, menu);
    add(menu);
}

// The panel knows nothing of the title: its toggle callback leads to changeMenuMark(), which keeps
// the arrow in step.
void ListMenuNode::setListPanel(const RefPtr<ListMenuPanel>& panel, float y) {
    replace(m_panel, panel);
    add(panel, {.at = {0, y}, .anchor = Anchor::Bottom})->setShowCallback(guarded(&ListMenuNode::changeMenuMark));
}

void ListMenuNode::updateMenuText(const std::string& text) {
    if (m_title) m_title->updateText(text);
}

void ListMenuNode::updateMenuTipMark(bool show) {
    if (m_title) m_title->updateTipMark(show);
}

void ListMenuNode::updatePanelTipMark(bool show, int index, MarkSide side) {
    if (m_panel) m_panel->updateTipMark(show, index, side);
}

void ListMenuNode::doPanelAnimation() {
    if (m_panel) m_panel->doAnimation();
}

void ListMenuNode::hideListPanel() {
    // The visibility test matters because doAnimation() toggles and would open a closed panel.
    if (m_panel && m_panel->isVisible()) m_panel->doAnimation();
}

void ListMenuNode::changeMenuMark() {
    if (m_title) m_title->updateMark();
    // The panel has not changed its visibility yet, so a hidden panel means that it is opening and
    // the callback gets true.
    if (m_onFreeMark && m_panel) m_onFreeMark(!m_panel->isVisible());
}
