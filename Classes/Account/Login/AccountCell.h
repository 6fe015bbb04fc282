#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/UserRecords.h"
#include "UI/Kit.h"

// How the rows of one list keep in step. Each carries a row's index.
inline constexpr Event<int> MOVE_BEGIN{"MOVE_BEGIN"};
inline constexpr Event<int> MOVE_END{"MOVE_END"};
inline constexpr Event<int> NON_ROIGINAL_POS{"NON_ROIGINAL_POS"};
inline constexpr Event<int> RESET_ROIGINAL_POS{"RESET_ROIGINAL_POS"};
inline constexpr Event<int> REMOVE_CELL{"REMOVE_CELL"};

// A remembered account. A tap logs in with it, and a swipe to the left uncovers its delete button. While a row is open,
// a touch on any row only closes it; while one slides, no row takes a touch.
class AccountCell : public Node, public EventWrapper {
public:
    static constexpr Size kSize{632, 86};

    // Index 0 is the lowest row.
    AccountCell(QYACCOUNTINFO account, int index);

private:
    void addContent();

    void onEnter() override;
    void onExit() override { removeAllEventListeners(); }
    void onRowOpened(int index);
    void onRowClosed(int index);
    void onRowRemoved(int index);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool isOnContent(const Touch& touch) const;
    float swipeOf(const Touch& touch) const { return toNodeSpace(touch.location).x - m_touchStartX; }
    void showHighlight() { m_highlight->setVisible(true); }
    void hideHighlight();

    void settle(float swipe);
    void runMoveAction(Node* node, Action move);
    void onMenuDel();

    QYACCOUNTINFO m_account;
    int m_index;
    Node* m_content;
    Node* m_highlight;
    Button* m_deleteButton;
    std::optional<int> m_openIndex;
    bool m_isIdle = true;
    bool m_isTap = false;
    float m_touchStartX = 0;
};
