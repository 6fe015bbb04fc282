#pragma once

#include <map>

#include "Engine/Scene/Shapes.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

// A window onto a larger content node, moved by dragging, by its own momentum and by the mouse wheel. The offset is the
// content's position: along the axis it runs from a negative minimum to 0. A vertical view shows its top at the
// minimum, a horizontal one its left end at 0; content shorter than the view rests at that start. Anchored at (0, 0).
// A finger that moves more than 10 points across or along the view makes no tap: the buttons inside let go of it.
class ScrollView : public ClipRect {
public:
    explicit ScrollView(Size viewSize, Axis axis = Axis::Vertical);

    // What scrolls goes in here.
    Node* content() const { return m_content; }
    Axis getAxis() const { return m_axis; }
    // Also goes back to the start.
    void setContentSize(Size size);

    Vec2 getOffset() const { return m_content->getPosition(); }
    // The view's size less the content's; positive when the content is the shorter.
    Vec2 getMinOffset() const;
    void setOffset(Vec2 offset, float duration = 0);
    void scrollToStart(float duration = 0);
    void scrollToEnd(float duration = 0);

    // Whether the content can be pulled past its ends. True at first.
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool isDragging() const { return m_isDragging; }

    std::function<void()> onScroll;

protected:
    virtual void onScrolled() {}
    // A touch that ended without a drag, in the content's space.
    virtual void onTapped(Vec2) {}

    bool watchesDescendantTouches() const override { return true; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 location, float notches) override;

private:
    float along(Vec2 vector) const;
    float clamped(float offset) const;
    void moveTo(float offset);
    void glideTo(float offset, float duration);
    void stopMoving();
    void coast(float elapsed);
    void letGoOfPresses();

    Axis m_axis;
    RefPtr<Node> m_content;
    bool m_bounces = true;
    bool m_isDragging = false;
    // The finger has left the place where it came down, so the touch is no tap.
    bool m_hasMoved = false;
    float m_velocity = 0;
    double m_lastMoveAt = 0;
};

// A scroll view that stacks the nodes it is given, from the start on.
class ListView : public ScrollView {
public:
    explicit ListView(Size viewSize, Axis axis = Axis::Vertical, float gap = 0);

    void append(const RefPtr<Node>& item);
    void removeItem(int index);
    void clear();
    const std::vector<RefPtr<Node>>& getItems() const { return m_items; }

private:
    void arrange();

    float m_gap;
    std::vector<RefPtr<Node>> m_items;
};

// A scroll view of equal cells, from the start on, of which only those in view exist. A cell's node is put at the
// cell's bottom left corner.
class TableView : public ScrollView {
public:
    // `spare` is a cell that has left the view, or null; it may be refilled and returned, or ignored.
    using CellSource = std::function<RefPtr<Node>(int index, RefPtr<Node> spare)>;

    TableView(Size viewSize, Size cellSize, Axis axis = Axis::Vertical);

    // Both go back to the start.
    void setCells(int count, CellSource source);
    void setCells(int count, std::function<RefPtr<Node>(int index)> source);
    // Builds the cells again, for a new count, and stays as far from the start as it was.
    void reload(int count);

    int getCellCount() const { return m_count; }
    // Null while the cell is out of view.
    Node* getCell(int index) const;

    std::function<void(int index)> onCellTapped;

protected:
    void onScrolled() override;
    void onTapped(Vec2 point) override;

private:
    Rect cellRect(int index) const;

    Size m_cellSize;
    int m_count = 0;
    CellSource m_source;
    std::map<int, RefPtr<Node>> m_cells;
    std::vector<RefPtr<Node>> m_spares;
};

}  // namespace engine
