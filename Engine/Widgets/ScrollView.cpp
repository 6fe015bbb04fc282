/*
 * Moves a content node along one axis inside a clipped window, and builds two kinds of list on
 * that. The scrolling ends in moveTo, which places the content, then tells the subclass and then
 * the owner. A touch stops the motion under way, drags once past the threshold, and on lifting
 * leaves its speed to coast, which slows and settles the content inside its ends. The stacking
 * list measures its items again at each change, while the table creates and drops cells as the
 * offset moves.
 */
#include "Engine/Widgets/ScrollView.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Frame.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kPullPastEnd = 0.4f;
constexpr float kBounceBackTime = 0.2f;
constexpr float kPointsPerNotch = 70;
// The rates, per second, at which momentum dies inside the content and past its ends.
constexpr float kFriction = 4;
constexpr float kFrictionPastEnd = 40;
constexpr float kSlowestSpeed = 30;
constexpr float kFastestSpeed = 4000;
// A finger that rests this long before it lifts leaves no momentum.
constexpr double kRestTime = 0.1;
// Marks the glide among the content's actions, so that stopMoving can end it by tag.
constexpr int kGlideTag = 1;

bool isBeyondTap(Vec2 moved) {
    return std::abs(moved.x) > kDragThreshold || std::abs(moved.y) > kDragThreshold;
}

bool isBelow(const Node& node, const Node& ancestor) {
    for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        if (parent == &ancestor) return true;
    }
    return false;
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Axis axis)
    : ClipRect(viewSize), m_axis(axis), m_content(add(make<Node>(viewSize))) {
    setTouchEnabled(true);
}

void ScrollView::setContentSize(Size size) {
    m_content->setSize(size);
    scrollToStart();
}

Vec2 ScrollView::getMinOffset() const {
    return {getWidth() - m_content->getWidth(), getHeight() - m_content->getHeight()};
}

// The offset is not clamped, and only its part along the axis counts.
void ScrollView::setOffset(Vec2 offset, float duration) {
    glideTo(along(offset), duration);
}

void ScrollView::scrollToStart(float duration) {
    glideTo(m_axis == Axis::Vertical ? getMinOffset().y : 0, duration);
}

void ScrollView::scrollToEnd(float duration) {
    glideTo(clamped(m_axis == Axis::Vertical ? 0 : getMinOffset().x), duration);
}

float ScrollView::along(Vec2 vector) const {
    return m_axis == Axis::Vertical ? vector.y : vector.x;
}

// With a view 300 high, content of 1000 may sit from -700 to 0. Content of 200 makes the minimum
// +100, the one place where its top meets the view's. Returning early then also keeps std::clamp's
// bounds in order.
float ScrollView::clamped(float offset) const {
    const float least = along(getMinOffset());
    if (least > 0) return m_axis == Axis::Vertical ? least : 0;
    return std::clamp(offset, least, 0.0f);
}

void ScrollView::moveTo(float offset) {
    m_axis == Axis::Vertical ? m_content->setY(offset) : m_content->setX(offset);
    onScrolled();
    if (onScroll) onScroll();
}

// Whatever moved the content before is stopped first, so two motions never compete. Without a
// duration the move, callbacks included, is done before this returns.
void ScrollView::glideTo(float offset, float duration) {
    stopMoving();
    if (duration <= 0) return moveTo(offset);
    const auto step = [this, from = along(getOffset()), offset](float t) { moveTo(std::lerp(from, offset, t)); };
    m_content->run(act::tween(duration, step).eased(ease::quadraticOut), kGlideTag);
}

void ScrollView::stopMoving() {
    m_content->stopAction(kGlideTag);
    unTick(&ScrollView::coast);
}

void ScrollView::coast(float elapsed) {
    const float offset = along(getOffset());
    const bool isPastEnd = offset != clamped(offset);
    // Exponential decay makes the slowing independent of the frame rate: inside the content, 4000
    // points a second fall below 30 after ln(133) / 4, about 1.2 seconds.
    m_velocity *= std::exp(-(isPastEnd ? kFrictionPastEnd : kFriction) * elapsed);
    // glideTo also unticks coast, which ends the coasting.
    if (std::abs(m_velocity) < kSlowestSpeed) return glideTo(clamped(offset), isPastEnd ? kBounceBackTime : 0);
    const float next = offset + m_velocity * elapsed;
    moveTo(m_bounces ? next : clamped(next));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isShown() || !containsWorldPoint(touch.location)) return false;
    stopMoving();
    m_velocity = 0;
    m_lastMoveAt = Clock::now();
    m_hasMoved = false;
    return true;
}

void ScrollView::letGoOfPresses() {
    Stage::getInstance()->input().cancelTouchFor(
        [this](const Node& claimant) { return dynamic_cast<const Button*>(&claimant) && isBelow(claimant, *this); });
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // Movement across the axis counts here too: it rules out a tap and frees the buttons, but
    // starts no drag.
    if (!m_hasMoved && isBeyondTap(touch.location - touch.start)) {
        m_hasMoved = true;
        letGoOfPresses();
    }
    if (!m_isDragging) {
        if (std::abs(along(touch.location - touch.start)) <= kDragThreshold) return;
        m_isDragging = true;
        Stage::getInstance()->input().keepTouchFor(*this);
    }
    const float offset = along(getOffset());
    // Measured from the previous position, not from the start, so the content does not jump by the
    // threshold when the drag begins.
    const float step = along(toNodeSpace(touch.location) - toNodeSpace(touch.previous));
    const double sinceLastMove = Clock::now() - std::exchange(m_lastMoveAt, Clock::now());
    // Moves that share one clock reading have no time between them to divide by, so each adds its
    // step as if made in one frame.
    const float speed = sinceLastMove > 0 ? step / sinceLastMove : m_velocity + step / kFrameInterval;
    m_velocity = std::clamp(speed, -kFastestSpeed, kFastestSpeed);
    // Once the content is past an end, a step of 10 moves it by 4. The step that crosses the end
    // still counts in full.
    moveTo(m_bounces ? offset + (offset == clamped(offset) ? step : step * kPullPastEnd) : clamped(offset + step));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    const bool wasTap = !m_hasMoved && !isBeyondTap(touch.location - touch.start);
    onTouchCancelled(touch);
    if (wasTap) onTapped(m_content->toNodeSpace(touch.location));
}

void ScrollView::onTouchCancelled(const Touch&) {
    m_isDragging = false;
    if (Clock::now() - m_lastMoveAt > kRestTime) m_velocity = 0;
    // Needed even without momentum: content held past an end and released at rest is brought back
    // by coast's first call.
    tick(&ScrollView::coast, 0);
}

bool ScrollView::onWheel(Vec2 location, float notches) {
    if (!isShown() || !containsWorldPoint(location)) return false;
    // A positive notch goes towards the start in both axes: a vertical view at -200 goes to -270,
    // a horizontal one to -130.
    const float towardsStart = m_axis == Axis::Vertical ? -kPointsPerNotch : kPointsPerNotch;
    glideTo(clamped(along(getOffset()) + notches * towardsStart), 0);
    return true;
}

ListView::ListView(Size viewSize, Axis axis, float gap) : ScrollView(viewSize, axis), m_gap(gap) {}

void ListView::append(const RefPtr<Node>& item) {
    m_items.push_back(content()->add(item));
    arrange();
}

void ListView::removeItem(int index) {
    if (index < 0 || index >= std::ssize(m_items)) return;
    m_items[index]->removeFromParent();
    m_items.erase(m_items.begin() + index);
    arrange();
}

void ListView::clear() {
    content()->removeAllChildren();
    m_items.clear();
    arrange();
}

void ListView::arrange() {
    const bool isVertical = getAxis() == Axis::Vertical;
    const auto lengthOf = [isVertical](const Rect& box) { return isVertical ? box.height : box.width; };
    // Starting at minus one gap leaves none after the last item: lengths 50 and 30 with a gap of
    // 10 make 90. Vertically the first item then sits at 40 and the second at 0, as y grows
    // upwards.
    float whole = m_items.empty() ? 0 : -m_gap;
    for (const auto& item : m_items) whole += lengthOf(item->getBoundingBox()) + m_gap;

    float passed = 0;
    for (const auto& item : m_items) {
        const Rect box = item->getBoundingBox();
        const Vec2 corner = isVertical ? Vec2{0, whole - passed - box.height} : Vec2{passed, 0};
        // Shifts the item by the distance its box is off, so its own anchor does not matter.
        item->setPosition(item->getPosition() + corner - box.origin());
        passed += lengthOf(box) + m_gap;
    }
    // This also scrolls to the start, so each append, removal or clearing does.
    setContentSize(isVertical ? Size{getWidth(), whole} : Size{whole, getHeight()});
}

TableView::TableView(Size viewSize, Size cellSize, Axis axis) : ScrollView(viewSize, axis), m_cellSize(cellSize) {}

void TableView::setCells(int count, CellSource source) {
    m_source = std::move(source);
    // Already builds cells, so the new source has to be in place.
    reload(count);
    scrollToStart();
}

void TableView::setCells(int count, std::function<RefPtr<Node>(int)> source) {
    setCells(count, [source = std::move(source)](int index, const RefPtr<Node>&) { return source(index); });
}

void TableView::reload(int count) {
    const bool isVertical = getAxis() == Axis::Vertical;
    // A vertical offset alone would not keep the place, since the minimum changes with the count.
    // At -500 with a minimum of -700 the view is 200 from the top; if the new minimum is -900, it
    // goes to -700.
    const Vec2 fromStart = getOffset() - Vec2{0, getMinOffset().y};
    for (const auto& [index, cell] : std::exchange(m_cells, {})) cell->removeFromParent();
    // Old spares are dropped, so the source starts with fresh nodes.
    m_spares.clear();
    m_count = std::max(0, count);
    content()->setSize(isVertical ? Size{getWidth(), m_cellSize.height * m_count}
                                  : Size{m_cellSize.width * m_count, getHeight()});

    const Vec2 least = getMinOffset();
    setOffset({std::clamp(fromStart.x, std::min(least.x, 0.0f), 0.0f),
               std::clamp(least.y + fromStart.y, least.y, std::max(least.y, 0.0f))});
}

Node* TableView::getCell(int index) const {
    const auto found = m_cells.find(index);
    return found == m_cells.end() ? nullptr : found->second.get();
}

Rect TableView::cellRect(int index) const {
    if (getAxis() == Axis::Horizontal) return {{index * m_cellSize.width, 0}, m_cellSize};
    // Cell 0 is at the top: of 10 cells 100 high it lies at y 900 and the last at 0.
    return {{0, (m_count - 1 - index) * m_cellSize.height}, m_cellSize};
}

void TableView::onScrolled() {
    const Rect inView{-getOffset(), getSize()};
    // Cells that left go first, so their nodes can serve the cells that come into view in the same
    // move.
    std::erase_if(m_cells, [&](const auto& entry) {
        if (cellRect(entry.first).intersects(inView)) return false;
        entry.second->removeFromParent();
        m_spares.push_back(entry.second);
        return true;
    });

    for (int index = 0; index < m_count; ++index) {
        if (m_cells.contains(index) || !cellRect(index).intersects(inView)) continue;
        RefPtr<Node> spare = m_spares.empty() ? nullptr : m_spares.back();
        if (spare) m_spares.pop_back();
        // A cell for which the source returns null is not recorded, and is asked for again at the
        // next move.
        if (const auto cell = m_source(index, spare)) {
            m_cells[index] = content()->add(cell, {.at = cellRect(index).origin(), .anchor = Anchor::BottomLeft});
        }
    }
}

void TableView::onTapped(Vec2 point) {
    const auto hit =
        std::ranges::find_if(m_cells, [&](const auto& entry) { return cellRect(entry.first).contains(point); });
    if (hit != m_cells.end() && onCellTapped) onCellTapped(int{hit->first});
}

}  // namespace engine
