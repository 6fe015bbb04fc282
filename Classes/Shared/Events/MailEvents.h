/*
 * Declares the events for checking, listing, opening, claiming from and deleting mail. Those for
 * the count and the list carry nothing.
 */
#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/PropRecords.h"

#include <string>
#include <vector>

inline constexpr Event<> EVT_MAIL_CEHCK_START{"EVT_MAIL_CEHCK_START"};
inline constexpr Event<> EVT_MAIL_CEHCK_STOP{"EVT_MAIL_CEHCK_STOP"};
inline constexpr Event<> EVT_MAIL_UPDATE_COUNT{"EVT_MAIL_UPDATE_COUNT"};
inline constexpr Event<> EVT_MAIL_UPDATE_LIST{"EVT_MAIL_UPDATE_LIST"};

inline constexpr Event<> NTF_MAIL_UPDATE_COUNT{"NTF_MAIL_UPDATE_COUNT"};
inline constexpr Event<> NTF_SHOW_MAILLIST{"NTF_SHOW_MAILLIST"};
inline constexpr Event<> NTF_REMOVE_MAILLIST{"NTF_REMOVE_MAILLIST"};
// A vector, as one claim can bring several props. The mail id is not among the data.
inline constexpr Event<std::vector<QYPROPINFO>> NTF_MAIL_ATTACH{"NTF_MAIL_ATTACH"};  // the props claimed

// These carry the mail id.
inline constexpr Event<std::string> EVT_MAIL_DETAIL{"EVT_MAIL_DETAIL"};
inline constexpr Event<std::string> EVT_MAIL_ATTACH{"EVT_MAIL_ATTACH"};
inline constexpr Event<std::string> EVT_MAIL_DELETE{"EVT_MAIL_DELETE"};
inline constexpr Event<std::string> NTF_SHOW_MAILDETAIL{"NTF_SHOW_MAILDETAIL"};
// Has the same payload type as EVT_MAIL_DELETE, so the compiler cannot tell a request sent in
// place of this notice.
inline constexpr Event<std::string> NTF_MAIL_DELETE{"NTF_MAIL_DELETE"};
