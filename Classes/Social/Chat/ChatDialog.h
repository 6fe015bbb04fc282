#pragma once

#include "UI/Dialogs/BaseDialog.h"

class ChatExpListPanel;
class ChatRecordPanel;
class ChatTextListPanel;
struct MessageRow;

// The chat card: expressions on the left, quick phrases or the history on the right, and a row to write in.
class ChatDialog : public BaseDialog {
public:
    ChatDialog();

    void setEditBoxString(const std::string& text);
    void updateChatRecord();
    void setChatEnable(bool enable);
    void updateHornNum(int count);

protected:
    void onClose() override;

private:
    enum class TEXT_CHAT_TYPE { Phrases = 0, History = 1 };

    Node* addTab(const std::string& name, Vec2 at, Vec2 anchor, Button::Callback onClick);
    void onMenuTextClick(TEXT_CHAT_TYPE tab);
    void showTab(TEXT_CHAT_TYPE tab);
    void onSendClick();

    ChatExpListPanel* m_expressions;
    ChatTextListPanel* m_phrases;
    ChatRecordPanel* m_history;
    Node* m_phrasesHighlight;
    Node* m_historyHighlight;
    MessageRow* m_row;
    TEXT_CHAT_TYPE m_tab = TEXT_CHAT_TYPE::Phrases;
};
