#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "Shared/Records/ChatRecords.h"
#include "UI/Kit.h"

// Asks for a message to go to the whole table, and for the cards to close.
void sendChatAndClose(int chatId, const std::string& text = {});

// The sixteen expressions in a square.
class ChatExpListPanel : public Node {
public:
    ChatExpListPanel();

    void setTouchEnable(bool enable);

private:
    std::vector<Button*> m_buttons;
};

// The quick phrases of the table's play type.
class ChatTextListPanel : public Node {
public:
    ChatTextListPanel();

    void setTouchEnable(bool enable);

private:
    engine::ScrollView* m_view;
    std::vector<Button*> m_buttons;
};

// What has been said, the newest line at the bottom. A tap on a line copies it into the edit box.
class ChatRecordPanel : public Node {
public:
    ChatRecordPanel();

    void updateRecord();

private:
    engine::ListView* m_view;
    std::vector<QYCHATRECORDINFO> m_shown;
};
