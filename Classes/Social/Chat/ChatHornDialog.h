#pragma once

#include "Social/Chat/ChatDialog.h"

// The chat card and the loudspeaker card, one behind the other.
class ChatHornDialog : public BaseDialog {
public:
    explicit ChatHornDialog(bool chatFirst);

    // Swaps the cards.
    void onHornClicked();

    void updateChatRecord() { m_chat->updateChatRecord(); }
    void setChatEditString(const std::string& text) { m_chat->setEditBoxString(text); }
    void updateHornNum(int count) { m_chat->updateHornNum(count); }

protected:
    void onPressKeyBack() override;
    void onExit() override;

private:
    void exchangeRoles();
    void setSwapping(bool swapping);

    ChatDialog* m_chat;
    RefPtr<Node> m_front, m_back;
    bool m_isSwapping = false;
};
