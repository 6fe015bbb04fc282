#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/DuelRecords.h"

#include <cstdint>
#include <vector>

// The terms of the duel, where the player stands with it, and the red bags waiting at the duel table.
class DuelMatchModel : public Model {
public:
    static constexpr auto NAME = "DuelMatchModel";

    DuelMatchModel() : Model(NAME) {}

    void reset() override;

    const QYDUELMATCHCONFIG& getDuelMatchConfig() const { return m_config; }
    void setDuelMatchConfig(QYDUELMATCHCONFIG config) { m_config = std::move(config); }

    bool checkInTime() const;
    bool hasEntryMoney() const;
    bool canJoinDuelMatch() const { return checkInTime() && hasEntryMoney(); }

    // Lights the hall's red point while the duel is open; only a press of the duel button puts it out.
    void checkHaveRed();
    bool getHaveDuelMatchRed() const { return m_haveDuelMatchRed; }
    void setHaveDuelMatchRed(bool lit) { m_haveDuelMatchRed = lit; }

    bool getDuelMatchMyWin() const { return m_duelMatchMyWin; }
    void setDuelMatchMyWin(bool won) { m_duelMatchMyWin = won; }

    // The player has just passed the entry check and asked to play.
    bool getOptionJoinDuelMatch() const { return m_optionJoinDuelMatch; }
    void setOptionJoinDuelMatch(bool joining) { m_optionJoinDuelMatch = joining; }

    const std::vector<std::uint64_t>& getRedBagIds() const { return m_redBagIds; }
    void addRedBagId(std::uint64_t id) { m_redBagIds.push_back(id); }
    void removeRedBagId(std::uint64_t id);

private:
    QYDUELMATCHCONFIG m_config;
    bool m_haveDuelMatchRed = false;
    bool m_duelMatchMyWin = false;
    bool m_optionJoinDuelMatch = false;
    std::vector<std::uint64_t> m_redBagIds;
};
