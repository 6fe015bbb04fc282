#pragma once

#include "Shared/Records/PropRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The mail id while no deletion waits to be confirmed.
inline constexpr auto kNoMailId = "-1";

enum class MAIL_STATUS { Unread = 0, Read = 1 };

// Where the button of a mail leads.
enum class MAIL_TYPE { Plain = 0, WebLink = 1, InnerLink = 2 };

// One mail. A list brings the fields up to `outdate`; the rest comes with the detail.
struct QYMAIL {
    std::string id;
    MAIL_STATUS status = MAIL_STATUS::Unread;
    std::string title;
    bool hasattach = false;
    bool gotattach = false;
    std::int64_t fromid = 0;
    std::int64_t toid = 0;
    std::string senddate;  // "%Y-%m-%d %H:%M:%S"
    std::string outdate;
    MAIL_TYPE type = MAIL_TYPE::Plain;
    std::string content;
    std::vector<KAWARDPROPINFO> attach;
    std::string extra;  // a web address, or the Base64 text of a serialised `InnerLink`
    bool gotDetail = false;
    std::string btntxt;

    bool isUnread() const { return status == MAIL_STATUS::Unread; }
    bool hasUnclaimedAttach() const { return hasattach && !gotattach; }
};
