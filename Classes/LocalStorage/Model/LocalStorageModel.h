#pragma once

#include <set>
#include <vector>

#include "App/Framework/AppModel.h"
#include "LocalStorage/ProtectedStore.h"
#include "LocalStorage/Setting.h"
#include "Shared/Records/UserRecords.h"

// What this device remembers of its player, whoever is logged in. Passwords go into the protected store, never into the
// settings.
class LocalStorageModel : public Model {
public:
    static constexpr auto NAME = "LocalStorageModel";

    LocalStorageModel();

    void init() override;

    // The login that is repeated at the next start. Remembering one ends the automatic guest login for good.
    void setRecordLogin(const std::string& userName, const std::string& password);
    void clearRecordLogin();
    bool hasRecordLogin() const { return !getRecordUserName().empty() && !m_password.empty(); }
    std::string getRecordUserName() const { return m_userName.get(); }
    std::string getRecordPassword() const { return m_password; }
    bool isGuestEnabled() const { return m_guestEnabled.get(); }

    // The last three accounts, newest last.
    const std::vector<QYACCOUNTINFO>& getRecordAccountInfo() const { return m_accounts; }
    bool hasRecordAccount() const { return !m_accounts.empty(); }
    QYACCOUNTINFO getAccountInfo(UserId userId) const;
    bool hasAccountInfo(UserId userId) const { return getAccountInfo(userId).userId != 0; }
    void saveRecordAccountInfo(QYACCOUNTINFO account);
    void removeRecordAccountInfo(UserId userId);
    // Gives the account of that name, in any letter case, a new password.
    void refreshRecordAccount(const std::string& name, const std::string& password);
    // In memory only, until the next save.
    void setAccountFaceUrl(UserId userId, const std::string& url);
    void saveAccountInfo();

    int getRecordOnlineGameCount() const { return m_onlineGames.get(); }
    void addRecordOnlineGameCount() { m_onlineGames.set(m_onlineGames.get() + 1); }
    int getRecordOfflineGameCount() const { return m_offlineGames.get(); }
    void addRecordOfflineGameCount() { m_offlineGames.set(m_offlineGames.get() + 1); }

    // The setters ignore a play type or a room that is not positive, and a negative pay type.
    PLAY_TYPE getRecordPlayType() const { return PLAY_TYPE{m_playType.get()}; }
    void setRecordPlayType(PLAY_TYPE playType);
    int getRecordRoomId() const { return m_roomId.get(); }
    void setRecordRoomId(int roomId);
    int getPayType() const { return m_payType.get(); }
    void setPayType(int payType);

    bool getSingleTouchPlay() const { return m_singleTouchPlay.get(); }
    void setSingleTouchPlay(bool on) { m_singleTouchPlay.set(on); }
    bool getIsChatExp() const { return m_chatExp.get(); }
    void setIsChatExp(bool on) { m_chatExp.set(on); }
    bool getInviteInput() const { return m_inviteInput.get(); }
    void setInviteInput(bool open) { m_inviteInput.set(open); }
    int getUpdateReward() const { return m_updateReward.get(); }
    void setUpdateReward(int reward) { m_updateReward.set(reward); }

    // Both shields start off, whatever is stored, until resetShield() loads them.
    bool getChatShield() const { return m_isChatShielded; }
    void setChatShield(bool on) { m_chatShield.set(m_isChatShielded = on); }
    bool getHornShield() const { return m_isHornShielded; }
    void setHornShield(bool on) { m_hornShield.set(m_isHornShielded = on); }
    void resetShield();

    // Whether to ask for a review now: three times in ten, once more than four hands have been counted.
    bool checkComment() const;
    void addRecordCommentGameCount();
    void setRecordCommented() { m_commented.set(true); }
    void setRecordCommentTomorrow();

    void updataCurDayLoginTime();
    bool isFirstLogin() const { return m_isFirstLogin; }
    bool isCurDayFirstLogin() const { return m_isFirstLoginToday; }

private:
    void initRecordLogin();
    void initAccountInfo();
    void movePasswordOutOfSettings();

    const Setting<bool> m_guestEnabled{"GuestEnabled", true};
    const Setting<std::string> m_userName{"UserName"};
    const Setting<std::string> m_storedAccounts{"RecordAccountInfo"};
    const Setting<int> m_playType{"PlayType"};
    const Setting<int> m_roomId{"RoomId"};
    const Setting<int> m_onlineGames{"OnlineGameCount"};
    const Setting<int> m_offlineGames{"OfflineGameCount"};
    const Setting<int> m_commentDay{"CommentDay"};
    const Setting<int> m_commentGames{"CommentGameCount"};
    const Setting<bool> m_commented{"Commented"};
    const Setting<bool> m_commentTomorrow{"CommentTomorrow"};
    const Setting<int> m_updateReward{"UpdateReward"};
    const Setting<bool> m_chatShield{"ChatShield"};
    const Setting<bool> m_hornShield{"HornShield"};
    const Setting<int> m_loginTime{"CurDayLoginTime"};
    const Setting<int> m_payType{"LastPayType"};
    const Setting<bool> m_singleTouchPlay{"SingleTouchPlay"};
    const Setting<bool> m_chatExp{"isChatExp", true};
    const Setting<bool> m_inviteInput{"InviteInputOpen", true};

    ProtectedStore m_secrets;
    std::string m_password;
    std::vector<QYACCOUNTINFO> m_accounts;
    // Accounts whose password is still among the settings, as earlier versions kept it.
    std::set<UserId> m_passwordsInSettings;
    bool m_isChatShielded = false;
    bool m_isHornShielded = false;
    bool m_isFirstLogin = false;
    bool m_isFirstLoginToday = false;
};
