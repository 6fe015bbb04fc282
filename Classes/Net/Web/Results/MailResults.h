#pragma once

#include <string>
#include <vector>

#include "Net/Web/WebResult.h"
#include "Shared/Records/MailRecords.h"

struct GetMailAbstractResult : WebResult {
    int total = 0;
    int unread = 0;
    int ungotattachnum = 0;
};

struct GetMailListResult : GetMailAbstractResult {
    int ver = 0;
    std::string curdate;
    std::vector<QYMAIL> mails;
    int maxnum = 0;
};

struct GetMailDetailResult : WebResult {
    QYMAIL mail;
};

struct GetMailAttachResult : WebResult {
    std::vector<QYPROPINFO> attach;
    std::string mailid;  // The mail that was asked for, also when the request failed.
};

// The mails are those that moved up into the list.
struct DeleteMailResult : WebResult {
    std::string mailid;
    int ver = 0;
    std::string curdate;
    std::vector<QYMAIL> mails;
};
