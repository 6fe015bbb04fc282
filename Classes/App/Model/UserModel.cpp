/*
 * Keeps a user record and a game record for each known player and announces changes as events.
 * Updates look the player up with find(), write the record and then call notifyInfoUpdate(), so
 * listeners read the new values; reads go through copies. setMyUserId() must come before the
 * updates of the logged-in player, which are dropped while that id has no entry. Display rows are
 * computed on request from the two records and other models.
 */
#include "App/Model/UserModel.h"

#include "Account/Model/RealNameModel.h"
#include "Account/Model/RemoteModel.h"
#include "App/Config/Degrees.h"
#include "App/Util/TimeUtil.h"
#include "Game/Model/OnlineModel.h"
#include "Match/Model/CompetitionModel.h"
#include "Shared/Events/UserEvents.h"

namespace {

std::string winRateOf(const QYGAMEINFO& game) {
    if (game.games == 0) return "0%";
    // The games == 0 case above avoids a division by zero. 1 win in 2 games gives "50%", 1 in 3
    // gives "33.3%".
    const float rate = static_cast<float>(game.wins) * 100.0f / static_cast<float>(game.games);
    return engine::format(rate == std::trunc(rate) ? "%0.0f%%" : "%0.1f%%", rate);
}

int securityLevelOf(const QYUSERINFO& user) {
    // Adds 1 each for a registered account, a mobile number and an email, and 2 for certification,
    // so the level runs from 0 to 5. Registered with a mobile number and certified makes 1 + 1 + 2
    // = 4.
    return !model<RemoteModel>().getIsGuest() + !user.mobile.empty() + !user.email.empty() +
           2 * model<RealNameModel>().isRealName();
}

int daysOf(std::uint64_t seconds) {
    return util::TimeUtil::GetDaysBySecond(static_cast<std::int64_t>(seconds));
}

Money changed(Money balance, std::int64_t change) {
    const auto amount = static_cast<Money>(change);
    // The loss is capped at the balance before it is subtracted: with 300 left, a change of -500
    // takes 300 and leaves 0.
    return change >= 0 ? balance + amount : balance - std::min(balance, -amount);
}

}  // namespace

QYDISPLAYEDINFO UserValueGroup::toDisplayedInfo() const {
    const int level = config::getDegreeLevel(game.score);
    const auto degreeScore = config::getDegreeScore(level);
    // The next level's threshold gives both the width of the current level and the score still
    // needed. With thresholds 100 and 250, a score of 180 has a width of 150 and needs 70.
    const auto nextDegreeScore = config::getDegreeScore(level + 1);
    // Designated initializers must follow the order in which QYDISPLAYEDINFO declares its members.
    return {
        .userId = user.userId,
        .accountName = user.accountName,
        .nickName = user.nickName.empty() ? std::to_string(user.userId) : user.nickName,
        .money = game.money,
        .coin = user.coin,
        .avatar = user.avatar,
        .faceUrl = user.faceUrl,
        .gender = user.gender,
        .games = game.games,
        .wins = game.wins,
        .losses = game.losses,
        .draws = game.draws,
        .escapes = game.escapes,
        .breaks = game.breaks,
        .winRate = winRateOf(game),
        .secondRate = game.games == 0 ? "0%" : "",
        .score = game.score,
        .degreeLevel = level,
        .degreeName = config::getDegreeName(level),
        .degreeScore = degreeScore,
        .nextDegreeScore = nextDegreeScore,
        .degreeWidth = nextDegreeScore - degreeScore,
        .scoreNeeded = nextDegreeScore - game.score,
        .charm = game.charm,
        .userInfoDays = daysOf(user.userInfoTime),
        .securityLevel = securityLevelOf(user),
        .competeScore = game.competeScore,
    };
}

// The auth level and the new-player flag are not touched.
void UserModel::reset() {
    m_users.clear();
    m_myId = m_unbindPhoneTime = m_unbindEmailTime = 0;
    m_notifies = true;
}

void UserModel::setMyUserId(UserId id) {
    m_myId = id;
    // Makes sure that there is an entry to update; one that exists already keeps its data.
    addUser(id);
}

void UserModel::removeUser(UserId id) {
    if (id != m_myId) m_users.erase(id);
}

void UserModel::clearUsers() {
    std::erase_if(m_users, [this](const auto& entry) { return entry.first != m_myId; });
}

QYDISPLAYEDINFO UserModel::getDisplayedInfo(UserId id) const {
    // An unknown player gets a row with the id alone, without the computed fields or the nickname
    // made from the id.
    return m_users.contains(id) ? m_users.at(id).toDisplayedInfo() : QYDISPLAYEDINFO{.userId = id};
}

QYDISPLAYEDINFO UserModel::toDisPlayInfo(UserId id, const QYUSERINFO& user, const QYGAMEINFO& game) {
    UserValueGroup group(id);
    group.user = user;
    // The displayed id is read from the user record, so the given id replaces whatever that record
    // carries.
    group.user.userId = id;
    group.game = game;
    return group.toDisplayedInfo();
}

void UserModel::updateUserInfo(const QYUSERINFO& user) {
    updateOfflineUserInfo(user);
    // The silent update drops unknown players, so the event needs its own check.
    if (find(user.userId)) notifyInfoUpdate(user.userId);
}

void UserModel::updateGameInfo(const QYGAMEINFO& game) {
    UserValueGroup* group = find(game.userId);
    if (!group) return;
    group->game = game;
    if (model<OnlineModel>().getRoomType() == RoomType::Competition) {
        // The assignment above also replaced competeScore, so in a competition room it is put back
        // from CompetitionModel before listeners are told.
        updateCompetitionScore(game.userId, model<CompetitionModel>().getCompeteScore(game.userId));
    }
    notifyInfoUpdate(game.userId);
}

void UserModel::addMyMoney(std::int64_t change) {
    updateMyMoney(changed(getMyGameInfo().money, change));
}

void UserModel::addMyCoin(std::int64_t change) {
    updateMyCoin(changed(getMyUserInfo().coin, change));
}

void UserModel::resetMyGameRecord() {
    UserValueGroup* me = find(m_myId);
    if (!me) return;
    auto& game = me->game;
    // Written directly rather than through update(), so that the whole reset sends one event.
    game.score = game.games = game.wins = game.losses = game.escapes = game.breaks = 0;
    notifyInfoUpdate(m_myId);
}

void UserModel::updateOfflineUserInfo(const QYUSERINFO& user) {
    if (UserValueGroup* group = find(user.userId)) group->user = user;
}

void UserModel::updateCompetitionScore(UserId id, int score) {
    engine::log("UserModel::updateCompetitionScore userid=%llu competescore=%d", id, score);
    if (UserValueGroup* group = find(id)) group->game.competeScore = score;
}

void UserModel::updateModifyTime(std::uint64_t seconds) {
    if (UserValueGroup* me = find(m_myId)) me->user.userInfoTime = seconds;
}

void UserModel::notifyInfoUpdate(UserId id) const {
    // setNotifyEvent(false) silences only the logged-in player; events about others still go out.
    if (id != m_myId) return dispatchEvent(NTF_INFO_UPDATE, id);
    if (m_notifies) dispatchEvent(NTF_MY_INFO_UPDATE, id);
}

void UserModel::refreshMyInfo() const {
    // Goes out even while notifications are off, and changes no record.
    dispatchEvent(EVT_UPDATE_USER, m_myId);
}

int UserModel::getUnbindPhoneLeftDay() const {
    return daysOf(m_unbindPhoneTime);
}

int UserModel::getUnbindEmailLeftDay() const {
    return daysOf(m_unbindEmailTime);
}

UserValueGroup* UserModel::find(UserId id) {
    const auto found = m_users.find(id);
    // The pointer stays valid while other players are added, but not once this entry is erased.
    return found == m_users.end() ? nullptr : &found->second;
}

UserValueGroup UserModel::groupOf(UserId id) const {
    const auto found = m_users.find(id);
    // Returns a copy, and an unknown player is not added to the map by being read.
    return found == m_users.end() ? UserValueGroup(id) : found->second;
}
