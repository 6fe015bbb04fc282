#pragma once

#include "Shared/Records/MailRecords.h"
#include "UI/Kit.h"

// One row of the mailbox. A tap opens the mail, and a swipe to the left uncovers the delete button. The rows tell each
// other what they do, so that only one is open at a time.
class MailListCell : public Node, public EventWrapper {
public:
    static constexpr Size kSize{950, 170};

    static constexpr Event<int> MOVE_BEGIN{"MOVE_BEGIN"};
    static constexpr Event<int> MOVE_END{"MOVE_END"};
    static constexpr Event<int> NON_ROIGINAL_POS{"NON_ROIGINAL_POS"};
    static constexpr Event<int> RESET_ROIGINAL_POS{"RESET_ROIGINAL_POS"};
    static constexpr Event<> REMOVE_CELL{"REMOVE_CELL"};

    MailListCell(QYMAIL mail, int row);

    const QYMAIL& getData() const { return m_mail; }

protected:
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void addContent();
    void open();
    void askToDelete();
    void settle(const Touch& touch);
    void slideTo(float x, float seconds);
    bool isOpen() const;

    QYMAIL m_mail;
    int m_row;
    Node* m_background;
    Node* m_container;
    Button* m_deleteButton;
    float m_startX = 0;
    bool m_isTap = false;
    bool m_isAnySliding = false;
    bool m_areAllClosed = true;
};
