/*
 * Holds at most twenty chat lines, dropping the oldest when another arrives; reset clears them
 * along with the pause and the unsent text.
 */
#include "Social/Model/ChatModel.h"

#include "Engine/Core/Log.h"

namespace {

constexpr std::size_t kMaxHistoryLines = 20;

}  // namespace

void ChatModel::reset() {
    engine::log("ChatModel::reset");
    m_history.clear();
    m_cooldown = {};
    m_lastInput.clear();
}

void ChatModel::addChatRecord(QYCHATRECORDINFO line) {
    m_history.push_back(std::move(line));
    if (m_history.size() > kMaxHistoryLines) m_history.erase(m_history.begin());
}
