#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/ChatRecords.h"
#include "Social/Model/SendCooldown.h"

#include <string>
#include <vector>

// The table chat: its latest lines, the text not yet sent, and the pause between two messages.
class ChatModel : public Model {
public:
    static constexpr auto NAME = "ChatModel";

    ChatModel() : Model(NAME) {}

    void reset() override;

    void updateChatTime() { m_cooldown.restart(); }
    bool isChatEnabled() const { return m_cooldown.isOver(); }

    const std::string& getLastInput() const { return m_lastInput; }
    void setLastInput(std::string text) { m_lastInput = std::move(text); }
    void clearLastInput() { m_lastInput.clear(); }

    // The history, oldest line first.
    const std::vector<QYCHATRECORDINFO>& getChatInfo() const { return m_history; }
    void addChatRecord(QYCHATRECORDINFO line);
    void clearChatRecord() { m_history.clear(); }

private:
    std::vector<QYCHATRECORDINFO> m_history;
    SendCooldown m_cooldown;
    std::string m_lastInput;
};
