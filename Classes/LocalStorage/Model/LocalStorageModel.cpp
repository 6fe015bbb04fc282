#include "LocalStorage/Model/LocalStorageModel.h"

#include <algorithm>

#include "App/Util/Text.h"
#include "App/Util/TimeUtil.h"
#include "Engine/Core/Random.h"
#include "Engine/Services/Files.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"

using util::TimeUtil;

namespace {

constexpr std::size_t kMostAccounts = 3;
constexpr int kHandsBeforeComment = 4;
constexpr int kCommentChancePercent = 30;
constexpr auto kLoginEntry = "login";

// The remembered login's entry holds the user name beside the password, so that the name in the settings can be checked
// against it. Entries of earlier versions hold the password alone; a typed password never starts with a zero byte.
std::string loginEntryOf(const std::string& userName, const std::string& password) {
    return '\0' + userName + '\0' + password;
}

std::string entryOf(UserId userId) {
    return "account-" + std::to_string(userId);
}

int today() {
    return static_cast<int>(TimeUtil::SecondToNow() / TimeUtil::kSecondsPerDay);
}

std::pair<int, int> localDateOf(std::time_t time) {
    const std::tm date = TimeUtil::GetLocalTM(time);
    return {date.tm_year, date.tm_yday};
}

}  // namespace

LocalStorageModel::LocalStorageModel() : Model(NAME), m_secrets(engine::Files::dataPath("protected")) {}

void LocalStorageModel::init() {
    movePasswordOutOfSettings();
    initRecordLogin();
    initAccountInfo();
}

// The entry is written before the name, so a name that differs from the entry's was left by a save cut short between
// the two: the entry's name, which belongs to its password, completes it.
void LocalStorageModel::initRecordLogin() {
    const std::string entry = m_secrets.get(kLoginEntry);
    if (!entry.starts_with('\0')) {
        m_password = entry;
        return;
    }
    const std::size_t nameEnd = entry.find('\0', 1);
    if (nameEnd == std::string::npos) return;
    const std::string userName = entry.substr(1, nameEnd - 1);
    m_password = entry.substr(nameEnd + 1);
    if (userName != m_userName.get()) m_userName.set(userName);
}

// Earlier versions kept the password among the settings.
void LocalStorageModel::movePasswordOutOfSettings() {
    const Setting<std::string> exposed{"Password"};
    if (exposed.get().empty() || !m_secrets.set(kLoginEntry, loginEntryOf(m_userName.get(), exposed.get()))) return;
    exposed.set("");
    util::ReaderWriter::Flush();
}

void LocalStorageModel::setRecordLogin(const std::string& userName, const std::string& password) {
    if (userName.empty() || password.empty()) return;
    m_guestEnabled.set(false);
    m_secrets.set(kLoginEntry, loginEntryOf(userName, m_password = password));
    m_userName.set(userName);
}

// The entry goes first: a name left alone has no password, so it is no login.
void LocalStorageModel::clearRecordLogin() {
    m_secrets.erase(kLoginEntry);
    m_password.clear();
    m_userName.set("");
}

QYACCOUNTINFO LocalStorageModel::getAccountInfo(UserId userId) const {
    const auto found = std::ranges::find(m_accounts, userId, &QYACCOUNTINFO::userId);
    return found == m_accounts.end() ? QYACCOUNTINFO{} : *found;
}

// A password is stored before the list names its account, and erased only once the list no longer does, so that a save
// cut short never leaves a remembered account without its password.
void LocalStorageModel::saveRecordAccountInfo(QYACCOUNTINFO account) {
    const UserId userId = account.userId;
    m_secrets.set(entryOf(userId), account.password);
    std::erase_if(m_accounts, [userId](const QYACCOUNTINFO& kept) { return kept.userId == userId; });
    std::vector<UserId> dropped;
    while (m_accounts.size() >= kMostAccounts) {
        dropped.push_back(m_accounts.front().userId);
        m_accounts.erase(m_accounts.begin());
    }
    m_accounts.push_back(std::move(account));
    saveAccountInfo();
    for (const UserId old : dropped) m_secrets.erase(entryOf(old));
}

void LocalStorageModel::removeRecordAccountInfo(UserId userId) {
    if (hasAccountInfo(userId) && getAccountInfo(userId).accountName == getRecordUserName()) clearRecordLogin();
    std::erase_if(m_accounts, [userId](const QYACCOUNTINFO& account) { return account.userId == userId; });
    saveAccountInfo();
    m_secrets.erase(entryOf(userId));
}

void LocalStorageModel::refreshRecordAccount(const std::string& name, const std::string& password) {
    const auto found = std::ranges::find(m_accounts, util::toUpper(name),
                                         [](const QYACCOUNTINFO& a) { return util::toUpper(a.accountName); });
    if (found != m_accounts.end()) m_secrets.set(entryOf(found->userId), found->password = password);
    saveAccountInfo();
}

void LocalStorageModel::setAccountFaceUrl(UserId userId, const std::string& url) {
    for (auto& account : m_accounts) {
        if (account.userId == userId) account.faceUrl = url;
    }
}

// A password of an earlier version that the protected store could not take stays where it was until the store takes it.
void LocalStorageModel::saveAccountInfo() {
    AccountVector stored;
    std::set<UserId> stillInSettings;
    for (const auto& account : m_accounts) {
        const bool keep =
            m_passwordsInSettings.contains(account.userId) && !m_secrets.set(entryOf(account.userId), account.password);
        if (keep) stillInSettings.insert(account.userId);
        AccountInfo& entry = *stored.add_account_vector();
        entry.set_account_name(account.accountName);
        entry.set_account_password(keep ? account.password : "");
        entry.set_nick_name(account.nickName);
        entry.set_user_id(account.userId);
        entry.set_face_url(account.faceUrl);
    }
    m_storedAccounts.set(stored.SerializeAsString());
    m_passwordsInSettings = std::move(stillInSettings);
}

void LocalStorageModel::initAccountInfo() {
    AccountVector stored;
    stored.ParsePartialFromString(m_storedAccounts.get());
    m_accounts.clear();
    bool hasMovedPassword = false;
    for (const AccountInfo& entry : stored.account_vector()) {
        const auto secret = entryOf(entry.user_id());
        std::string password = entry.account_password();
        if (password.empty()) {
            password = m_secrets.get(secret);
        } else if (m_secrets.set(secret, password)) {
            hasMovedPassword = true;
        } else {
            m_passwordsInSettings.insert(entry.user_id());
        }
        m_accounts.push_back(
            {entry.account_name(), password, entry.nick_name(), entry.user_id(), "", entry.face_url()});
    }
    if (!hasMovedPassword) return;
    saveAccountInfo();
    util::ReaderWriter::Flush();
}

void LocalStorageModel::setRecordPlayType(PLAY_TYPE playType) {
    if (playType > PLAY_TYPE::None) m_playType.set(static_cast<int>(playType));
}

void LocalStorageModel::setRecordRoomId(int roomId) {
    if (roomId > 0) m_roomId.set(roomId);
}

void LocalStorageModel::setPayType(int payType) {
    if (payType >= 0) m_payType.set(payType);
}

void LocalStorageModel::resetShield() {
    m_isChatShielded = m_chatShield.get();
    m_isHornShielded = m_hornShield.get();
}

bool LocalStorageModel::checkComment() const {
    if (m_commented.get() || m_commentTomorrow.get()) return false;
    return m_commentGames.get() > kHandsBeforeComment && engine::Random::between(0, 99) < kCommentChancePercent;
}

void LocalStorageModel::addRecordCommentGameCount() {
    if (m_commented.get()) return;
    if (m_commentTomorrow.get()) {
        if (today() <= m_commentDay.get()) return;
        m_commentTomorrow.set(false);
        m_commentDay.set(today());
    }
    m_commentGames.set(m_commentGames.get() + 1);
}

void LocalStorageModel::setRecordCommentTomorrow() {
    m_commentTomorrow.set(true);
    m_commentDay.set(today());
    m_commentGames.set(0);
}

void LocalStorageModel::updataCurDayLoginTime() {
    const int last = m_loginTime.get();
    const std::time_t now = TimeUtil::SecondToNow();
    m_isFirstLogin |= last == 0;
    m_isFirstLoginToday = last == 0 || localDateOf(last) < localDateOf(now);
    if (m_isFirstLoginToday) m_loginTime.set(static_cast<int>(now));
}
