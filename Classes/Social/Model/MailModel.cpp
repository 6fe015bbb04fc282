/*
 * Holds the mails in a map by id, with a separate vector for their order, beside counts that the
 * server reports and later changes adjust. The list version decides whether incoming mails are
 * stored, while the counts do not wait for a new version. The days and hours left are measured
 * from the server's date, not from the device clock.
 */
#include "Social/Model/MailModel.h"

#include "App/Util/TimeUtil.h"
#include "Engine/Core/Clock.h"

#include <algorithm>

namespace {

constexpr std::time_t kSecondsPerHour = 3600;
constexpr std::time_t kSecondsPerDay = 24 * kSecondsPerHour;
constexpr std::time_t kRefreshSeconds = 300;

void countDown(int& count) {
    // Stops at zero: 3 becomes 2, 0 stays 0, and a negative count becomes 0.
    count = std::max(count, 1) - 1;
}

// mktime rewrites the date it is given, so this works on a copy.
std::time_t toSeconds(std::tm date) {
    return std::mktime(&date);
}

}  // namespace

void MailModel::updateMailList(int total, int unread, int version, const std::string& curDate, int maxNum,
                               int unReceiveNum, const std::vector<QYMAIL>& mails) {
    m_box.total = total;
    m_box.unread = unread;
    m_box.curDate = util::TimeUtil::GetDatetimeFromFormatString(curDate);
    m_box.maxNum = maxNum;
    m_box.unReceiveNum = unReceiveNum;
    if (!takeVersion(version)) return;

    m_box.mails.clear();
    m_box.order.clear();
    for (const QYMAIL& mail : mails) {
        m_box.mails[mail.id] = mail;
        m_box.order.push_back(mail.id);
    }
    // Mails arriving as a, b, c are kept as c, b, a, while addNewMail appends at the end.
    std::ranges::reverse(m_box.order);
}

void MailModel::addNewMail(int version, const std::string& curDate, const std::vector<QYMAIL>& mails) {
    // Asked once, before the loop: takeVersion records the version, so a second call would refuse
    // it.
    const bool isNewVersion = takeVersion(version);
    for (const QYMAIL& mail : mails) {
        if (m_box.mails.contains(mail.id)) continue;

        ++m_box.total;
        if (mail.isUnread()) ++m_box.unread;
        if (mail.hasUnclaimedAttach()) ++m_box.unReceiveNum;
        m_box.curDate = util::TimeUtil::GetDatetimeFromFormatString(curDate);
        if (isNewVersion) {
            m_box.mails[mail.id] = mail;
            m_box.order.push_back(mail.id);
        }
    }
}

std::vector<QYMAIL> MailModel::getMailList() const {
    std::vector<QYMAIL> mails;
    // at throws for an id that the map lacks, so the map and the order must change together.
    for (const std::string& id : m_box.order) mails.push_back(m_box.mails.at(id));
    return mails;
}

QYMAIL MailModel::getMail(const std::string& id) const {
    const auto held = m_box.mails.find(id);
    return held != m_box.mails.end() ? held->second : QYMAIL{};
}

bool MailModel::isGotDetail(const std::string& id) const {
    return getMail(id).gotDetail;
}

void MailModel::updateMailContent(const QYMAIL& mail) {
    const auto held = m_box.mails.find(mail.id);
    if (held == m_box.mails.end()) return;
    // Must come before the overwrite, while the held record still tells whether the mail was
    // unread.
    if (held->second.isUnread()) countDown(m_box.unread);
    held->second = mail;
}

void MailModel::updateMailAttach(const std::string& id, bool got) {
    const auto held = m_box.mails.find(id);
    if (held == m_box.mails.end()) return;
    held->second.gotattach = got;
    countDown(m_box.unReceiveNum);
}

void MailModel::deleteMail(const std::string& id) {
    countDown(m_box.total);
    const auto held = m_box.mails.find(id);
    if (held == m_box.mails.end()) return;

    if (held->second.isUnread()) countDown(m_box.unread);
    if (held->second.hasUnclaimedAttach()) countDown(m_box.unReceiveNum);
    std::erase(m_box.order, id);
    m_box.mails.erase(held);
}

int MailModel::getRemainDays(const std::string& date) const {
    // The division drops the fraction: 47 hours give 1 day and 23 hours give 0, which the row
    // words as about to be deleted.
    return static_cast<int>(secondsUntil(date) / kSecondsPerDay);
}

int MailModel::getRemainHours(const std::string& date) const {
    return static_cast<int>(secondsUntil(date) / kSecondsPerHour);
}

void MailModel::updateFreshTime() {
    m_box.freshTime = engine::Clock::wallTime();
}

bool MailModel::isFreshable() const {
    // After reset freshTime is 0, so the first check passes at once.
    return engine::Clock::wallTime() - m_box.freshTime >= kRefreshSeconds;
}

bool MailModel::takeVersion(int version) {
    // Any other version is taken, even a lower one. After reset the held version is 0, so an
    // incoming 0 counts as already known.
    if (version < 0 || version == m_box.version) return false;
    m_box.version = version;
    return true;
}

std::time_t MailModel::secondsUntil(const std::string& date) const {
    return toSeconds(util::TimeUtil::GetDatetimeFromFormatString(date)) - toSeconds(m_box.curDate);
}
