/*
 * Keeps the list of activities, the pictures made from it and the state of the touch and slide,
 * which the timer and the touch handlers share.
 */
#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/ActivityRecords.h"

// The carousel of activity pictures. It turns by itself and with a swipe, and a tap opens the activity on show.
class HallActivityPanel : public Node {
public:
    explicit HallActivityPanel(std::vector<QYHALLACTIVITY> activities);

    void updateView(std::vector<QYHALLACTIVITY> activities);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    // The values are used in sums: as the step through the pictures and as the side, in picture
    // widths, from which the new one enters.
    enum Turn { Previous = -1, Next = 1 };

    int count() const { return static_cast<int>(m_items.size()); }
    Vec2 dotPosition(int index) const;
    void updateScrollView();
    void startScrollView();
    void updateActivityView();
    void slide(Turn turn);
    void settleAfterSlide();
    void resetMoveStatus();
    void doTouchEnd();

    std::vector<QYHALLACTIVITY> m_activities;
    Node* m_clip;
    // Owned by m_clip as its children.
    std::vector<Node*> m_items;
    Node* m_yellowDot = nullptr;
    int m_current = 0;
    bool m_isHeld = false;
    // Set during a slide and also once a held finger has gone too far for a tap.
    bool m_isMoving = false;
    Turn m_swipe = Next;
};
