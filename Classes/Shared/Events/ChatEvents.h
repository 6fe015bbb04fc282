/*
 * Declares the requests that send chat and the notices that drive the chat card and the displays
 * at the seats.
 */
#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/ChatRecords.h"

#include <string>

inline constexpr Event<QYCHATINFO> EVT_SEND_CHAT_INFO{"EVT_SEND_CHAT_INFO"};
// Carries the same record as `NTF_SHOW_INTER_EXP`, so what is sent and what is shown have one
// form.
inline constexpr Event<QYINTEREXPINFO> EVT_SEND_INTER_EXP{"EVT_SEND_INTER_EXP"};

// The chat card and its button.
inline constexpr Event<> NTF_SHOW_CHAT_DIALOG{"NTF_SHOW_CHAT_DIALOG"};
inline constexpr Event<> NTF_REMOVE_CHAT_DIALOG{"NTF_REMOVE_CHAT_DIALOG"};
inline constexpr Event<> NTF_UPDATE_CHATRECORD{"NTF_UPDATE_CHATRECORD"};
// The only notice in this group with a payload, a text.
inline constexpr Event<std::string> NTF_UPDATE_CHAT_EDIT_BOX{"NTF_UPDATE_CHAT_EDIT_BOX"};
inline constexpr Event<> NTF_CHAT_MENU_UNABLE{"NTF_CHAT_MENU_UNABLE"};

// What is shown at the seats.
inline constexpr Event<ChatAction> NTF_SHOW_CHAT_ACTION{"NTF_SHOW_CHAT_ACTION"};
inline constexpr Event<QYINTEREXPINFO> NTF_SHOW_INTER_EXP{"NTF_SHOW_INTER_EXP"};
inline constexpr Event<CharmChange> NTF_CHARM_CHANGE_ACTION{"NTF_CHARM_CHANGE_ACTION"};
