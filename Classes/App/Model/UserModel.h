#pragma once

#include <unordered_map>

#include "App/Framework/AppModel.h"
#include "Shared/Records/UserRecords.h"

// What the client knows of one player.
struct UserValueGroup {
    explicit UserValueGroup(UserId id) : user{.userId = id}, game{.userId = id} {}

    QYDISPLAYEDINFO toDisplayedInfo() const;

    QYUSERINFO user;
    QYGAMEINFO game;
};

// The logged-in player and everybody met at a table. An unknown player reads as empty records that carry the id, and
// updates of one are dropped. Updates notify unless they say otherwise.
class UserModel : public Model {
public:
    static constexpr auto NAME = "UserModel";

    UserModel() : Model(NAME) {}

    void reset() override;

    UserId getMyUserId() const { return m_myId; }
    void setMyUserId(UserId id);
    void addUser(UserId id) { m_users.try_emplace(id, id); }
    // Both keep the logged-in player.
    void removeUser(UserId id);
    void clearUsers();

    QYUSERINFO getUserInfo(UserId id) const { return groupOf(id).user; }
    QYGAMEINFO getGameInfo(UserId id) const { return groupOf(id).game; }
    QYDISPLAYEDINFO getDisplayedInfo(UserId id) const;
    QYUSERINFO getMyUserInfo() const { return getUserInfo(m_myId); }
    QYGAMEINFO getMyGameInfo() const { return getGameInfo(m_myId); }
    QYDISPLAYEDINFO getMyDisplayedInfo() const { return getDisplayedInfo(m_myId); }
    // For a player who was looked up and is not kept.
    static QYDISPLAYEDINFO toDisPlayInfo(UserId id, const QYUSERINFO& user, const QYGAMEINFO& game);

    void updateUserInfo(const QYUSERINFO& user);
    void updateGameInfo(const QYGAMEINFO& game);
    void updateInfoMoney(UserId id, Money money) { update(id, &QYGAMEINFO::money, money); }
    void updateInfoCoin(UserId id, Money coin) { update(id, &QYUSERINFO::coin, coin); }
    void updateInfoCharm(UserId id, int charm) { update(id, &QYGAMEINFO::charm, charm); }
    void updateInfoFaceUrl(UserId id, const std::string& url) { update(id, &QYUSERINFO::faceUrl, url); }
    void updateInfoAvatar(UserId id, const std::string& avatar) { update(id, &QYUSERINFO::avatar, avatar); }

    void updateMyMoney(Money money) { updateInfoMoney(m_myId, money); }
    void updateMyCoin(Money coin) { updateInfoCoin(m_myId, coin); }
    // A balance stops at 0.
    void addMyMoney(std::int64_t change);
    void addMyCoin(std::int64_t change);
    void updateMyFaceUrl(const std::string& url) { updateInfoFaceUrl(m_myId, url); }
    void updateMyAvatar(const std::string& avatar) { updateInfoAvatar(m_myId, avatar); }
    void updateMyNickName(const std::string& nickName) { update(m_myId, &QYUSERINFO::nickName, nickName); }
    void updateMyGender(int gender) { update(m_myId, &QYUSERINFO::gender, gender); }
    void updateMyEmail(const std::string& email) { update(m_myId, &QYUSERINFO::email, email); }
    void updateMyMobileNum(const std::string& mobile) { update(m_myId, &QYUSERINFO::mobile, mobile); }
    void resetMyGameScore() { update(m_myId, &QYGAMEINFO::score, std::int64_t{0}); }
    void resetMyGameEscapeCount() { update(m_myId, &QYGAMEINFO::escapes, 0); }
    // Draws and charm stay.
    void resetMyGameRecord();

    // These three do not notify.
    void updateOfflineUserInfo(const QYUSERINFO& user);
    void updateCompetitionScore(UserId id, int score);
    void updateModifyTime(std::uint64_t seconds);

    void notifyInfoUpdate(UserId id) const;
    void refreshMyInfo() const;
    // Whether changes of the logged-in player are announced.
    bool getNotifyEvent() const { return m_notifies; }
    void setNotifyEvent(bool notifies) { m_notifies = notifies; }

    // The waits, in seconds, before a phone number or an address may be unbound.
    std::uint64_t getUnbindPhoneTime() const { return m_unbindPhoneTime; }
    void setUnbindPhoneTime(std::uint64_t seconds) { m_unbindPhoneTime = seconds; }
    std::uint64_t getUnbindEmailTime() const { return m_unbindEmailTime; }
    void setUnbindEmailTime(std::uint64_t seconds) { m_unbindEmailTime = seconds; }
    int getUnbindPhoneLeftDay() const;
    int getUnbindEmailLeftDay() const;

    int getAuthLevel() const { return m_authLevel; }
    void setAuthLevel(int level) { m_authLevel = level; }
    bool getNewPlayer() const { return m_isNewPlayer; }
    void setNewPlayer(bool isNew) { m_isNewPlayer = isNew; }

private:
    UserValueGroup* find(UserId id);
    UserValueGroup groupOf(UserId id) const;

    template <class Record, class Field>
    void update(UserId id, Field Record::*field, const Field& value) {
        UserValueGroup* group = find(id);
        if (!group) return;
        std::get<Record&>(std::tie(group->user, group->game)).*field = value;
        notifyInfoUpdate(id);
    }

    std::unordered_map<UserId, UserValueGroup> m_users;
    UserId m_myId = 0;
    bool m_notifies = true;
    std::uint64_t m_unbindPhoneTime = 0;
    std::uint64_t m_unbindEmailTime = 0;
    int m_authLevel = 0;
    bool m_isNewPlayer = false;
};
