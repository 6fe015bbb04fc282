#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/HornRecords.h"
#include "Social/Model/SendCooldown.h"

#include <deque>
#include <string>
#include <vector>

// The loudspeaker: the broadcasts heard, the player's own messages that await their answer, and how a message reads.
class HornModel : public Model {
public:
    static constexpr auto NAME = "HornModel";
    static constexpr std::size_t kMaxMessages = 50;

    HornModel() : Model(NAME) {}

    void init() override;
    // Keeps the typed text, the notices and the two link flags.
    void reset() override;

    void add(QYHORNINFO message);
    const std::deque<QYHORNINFO>& getCachedHorn() const { return m_received; }

    // An answer does not repeat its message, so own messages queue here in the order sent.
    void cacheMyHorn(QYHORNINFO message) { m_unanswered.push_back(std::move(message)); }
    // An empty record when none is waiting.
    QYHORNINFO popCachedMyHorn();
    void clearCachedMyHorn() { m_unanswered.clear(); }

    void updateHornTime() { m_cooldown.restart(); }
    bool isHornEnabled() const { return m_cooldown.isOver(); }

    // Follows the socket login. Messages sent on a lost connection will never be answered and are forgotten.
    void updateBroadable(bool broadable);
    bool isBroadable() const { return m_broadable; }

    const std::string& getLastInput() const { return m_lastInput; }
    void setLastInput(std::string text) { m_lastInput = std::move(text); }
    void clearLastInput() { m_lastInput.clear(); }

    const std::vector<std::string>& getMessageList() const { return m_notices; }
    void setMessage(std::vector<std::string> notices) { m_notices = std::move(notices); }

    // Whether a link in a message asked for the room or the duel, so that a refusal shows in the loudspeaker dialog.
    bool getIsGetPrivyInfo() const { return m_isGetPrivyInfo; }
    void setIsGetPrivyInfo(bool fromLink) { m_isGetPrivyInfo = fromLink; }
    bool getIsGetDuelConfig() const { return m_isGetDuelConfig; }
    void setIsGetDuelConfig(bool fromLink) { m_isGetDuelConfig = fromLink; }

    // Empty for a message of an unknown kind, or one without the users that its kind needs.
    static std::vector<QYRICHTEXT> getHornRichText(const QYHORNINFO& message);
    static engine::Color getNickColor(const QYHORNUSERINFO& user);
    static QYRICHTEXT getHornText(engine::Color color, std::string text,
                                  RICH_ELEMENT_TYPE type = RICH_ELEMENT_TYPE::Text, std::string image = {},
                                  RICH_CUSTOM_TYPE customType = RICH_CUSTOM_TYPE::None, QYRICHTEXTADDINFO addInfo = {});

private:
    std::deque<QYHORNINFO> m_received;
    std::deque<QYHORNINFO> m_unanswered;
    std::string m_lastInput;
    SendCooldown m_cooldown;
    bool m_broadable = false;
    bool m_isGetPrivyInfo = false;
    bool m_isGetDuelConfig = false;
    std::vector<std::string> m_notices;
};
