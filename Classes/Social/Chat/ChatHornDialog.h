#pragma once

#include "Engine/Graphics/ImageCache.h"
#include "Social/Chat/ChatDialog.h"

// The chat card and the loudspeaker card, one behind the other.
class ChatHornDialog : public BaseDialog {
public:
    explicit ChatHornDialog(bool chatFirst);

    // What the cards show as they open, decoded ahead where their button appears. The expression sheets are large and
    // slow to decode; a table's own pictures would push them out of the cache long before the player opens the chat,
    // so a table that offers the chat holds them.
    static const engine::PictureListPtr& picturesOnOpening();
    static const std::vector<std::string>& expressionSheets();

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
