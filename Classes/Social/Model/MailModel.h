#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/MailRecords.h"

#include <ctime>
#include <map>
#include <string>
#include <vector>

// The player's mailbox: the mails in their display order, the counts behind the red point, and the server's date.
class MailModel : public Model {
public:
    static constexpr auto NAME = "MailModel";

    MailModel() : Model(NAME) {}

    // Runs at every login, so that no account sees the mail of another.
    void reset() override { m_box = {}; }

    int getTotal() const { return m_box.total; }
    void setTotal(int mails) { m_box.total = mails; }
    int getUnread() const { return m_box.unread; }
    void setUnread(int mails) { m_box.unread = mails; }
    int getUnReceiveNum() const { return m_box.unReceiveNum; }
    void setUnReceiveNum(int mails) { m_box.unReceiveNum = mails; }
    int getMaxNum() const { return m_box.maxNum; }
    int getVersion() const { return m_box.version; }
    void setVersion(int version) { m_box.version = version; }
    const std::tm& getCurDate() const { return m_box.curDate; }
    void setCurDate(const std::tm& date) { m_box.curDate = date; }

    // The mail whose deletion waits to be confirmed, or `kNoMailId`.
    const std::string& getCurDelId() const { return m_curDelId; }
    void setCurDelId(std::string id) { m_curDelId = std::move(id); }

    // Always takes the counts and the date, but the mails only from a new version of the list.
    void updateMailList(int total, int unread, int version, const std::string& curDate, int maxNum, int unReceiveNum,
                        const std::vector<QYMAIL>& mails);
    // Takes the mails that move up into the list after a deletion.
    void addNewMail(int version, const std::string& curDate, const std::vector<QYMAIL>& mails);

    std::vector<QYMAIL> getMailList() const;
    // An empty record for a mail that is not held.
    QYMAIL getMail(const std::string& id) const;
    bool isGotDetail(const std::string& id) const;

    void updateMailContent(const QYMAIL& mail);
    void updateMailAttach(const std::string& id, bool got);
    void deleteMail(const std::string& id);

    // Whole days or hours from the server's date to `date`.
    int getRemainDays(const std::string& date) const;
    int getRemainHours(const std::string& date) const;

    // Any reply that brings the counts puts off the next check by five minutes.
    void updateFreshTime();
    bool isFreshable() const;

private:
    struct Mailbox {
        int total = 0;
        int unread = 0;
        int unReceiveNum = 0;
        int maxNum = 0;
        int version = 0;
        std::tm curDate{};
        std::map<std::string, QYMAIL> mails;
        std::vector<std::string> order;
        std::time_t freshTime = 0;
    };

    bool takeVersion(int version);
    std::time_t secondsUntil(const std::string& date) const;

    Mailbox m_box;
    std::string m_curDelId = kNoMailId;
};
