#pragma once

#include <map>
#include <string>
#include <vector>

#include "App/Framework/App.h"

// Hears how a check of the online variables ended.
class AppOnlineVarsDelegate {
public:
    using Variables = std::map<std::string, std::string>;

    virtual ~AppOnlineVarsDelegate() = default;

    virtual void onCheckVarsError(const std::string& /*reason*/) {}
    virtual void onCheckVarsFailed(int /*code*/) {}
    virtual void onCheckVarsFinish(bool /*changed*/, const Variables&) {}
};

// The operator's decisions, as the online variables give them. Nothing is decided by cached variables until a check has
// succeeded. Reached through `app->onlineParams`.
class OnlineParams : public AppOnlineVarsDelegate {
public:
    void initialize();
    void onCheckVarsFinish(bool changed, const Variables& variables) override;

    // Review mode hides what a store's reviewers must not see. It starts on, and once ended it is over for good.
    bool inReview() const;
    void setReview(bool inReview);

    bool needRealName() const { return m_realNameLevel != RealNameLevel::Off; }
    bool needRealNameOnLogin() const;
    // Whether certification is demanded before a payment, or with `optional`, suggested.
    bool needRealNameOnPay(bool optional) const;
    bool displayBet() const { return m_displaysBet; }

    std::string getLobbyGlobalNotice() const;
    bool hasNewLobbyGlobalNotice() const;
    void markLobbyGlobalNoticeDisplayed();
    std::string getProblemDetails() const { return m_problemDetails; }

    // The link that a share of that kind leads to.
    std::string getDynamicRedirectLink(const std::string& action) const;

    std::string readParamString(const std::string& name) const;
    int readParamInt32(const std::string& name) const;
    bool readParamBool(const std::string& name) const { return readParamInt32(name) > 0; }
    bool readParamBool(const std::string& name, const std::string& text) const;
    std::vector<std::string> readParamListString(const std::string& name) const;

    static bool isIPv6Enabled();

private:
    enum class RealNameLevel { Off = 0, AtLogin = 1, BeforePaying = 2, BeforePayingIfRegistered = 3, Suggested = 4 };

    Variables m_variables;
    bool m_isInReview = true;
    RealNameLevel m_realNameLevel = RealNameLevel::Off;
    bool m_displaysBet = true;
    std::string m_lobbyNotice;
    std::string m_problemDetails;
    std::vector<std::string> m_linkTemplates;
};
