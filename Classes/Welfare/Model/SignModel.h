#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/SignRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The sign-in state of the month, by the server's calendar, and what the last sign-in granted.
class SignModel : public Model {
public:
    static constexpr auto NAME = "SignModel";

    void reset() override { m_state = {}; }

    // Whether the sign-in is being fetched for the pop-ups after a login rather than by the player.
    bool getShowSignLogin() const { return m_state.showAtLogin; }
    void setShowSignLogin(bool atLogin) { m_state.showAtLogin = atLogin; }

    // Today counts as signed until the server says otherwise, so that no red point shows too early.
    bool getSigned() const { return m_state.signedToday; }
    void setSigned(bool signedToday) { m_state.signedToday = signedToday; }

    void setCurTime(std::string date) { m_state.data.date = std::move(date); }
    // The day of the month; 0 while the date is unknown.
    int getToday() const;
    // The days of the month so far, today included, that are not signed.
    int getDropSignNum() const;

    // Also works out whether today is signed and how many days were missed.
    void setSignDataInfo(QYSIGNDATAINFO data);
    QYSIGNDATAINFO getSignDataInfo() const;

    std::vector<QYSIGNAWARDINFO> getSignAwardInfo() const { return m_state.data.moneylist; }
    std::optional<QYSIGNAWARDINFO> getSignAwardInfoByStep(int step) const;

    void setSignBackInfo(QYSIGNBACKINFO granted) { m_state.granted = std::move(granted); }
    std::uint64_t getSignBackMoney() const { return m_state.granted.money; }
    std::vector<int> getSignBackRewardList() const { return m_state.granted.rewardlist; }

private:
    struct State {
        QYSIGNDATAINFO data;
        QYSIGNBACKINFO granted;
        bool signedToday = true;
        bool showAtLogin = true;
    };

    State m_state;
};
