#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/PrivyRecords.h"
#include "Shared/Records/RoomRecords.h"

#include <vector>

// The private room that the player looked up or sits in, and what a new room may be opened with.
class PrivyModel : public Model {
public:
    static constexpr auto NAME = "PrivyModel";

    PrivyModel() : Model(NAME) {}

    void reset() override;

    int getPrivyId() const { return m_privyId; }
    void setPrivyId(int id) { m_privyId = id; }

    const QYROOM& getPrivyRoomInfo() const { return m_roomInfo; }
    void setPrivyRoomInfo(QYROOM room) { m_roomInfo = std::move(room); }

    const QYPLAYCONFIG& getPlayConfig() const { return m_playConfig; }
    void setPlayConfig(QYPLAYCONFIG config) { m_playConfig = std::move(config); }

    const std::vector<QYRULEDATA>& getRuleData() const { return m_ruleData; }
    void setRuleData(std::vector<QYRULEDATA> values) { m_ruleData = std::move(values); }

    // The room's rule values with the captions of their options; a value of an unknown rule is left out.
    std::vector<QYCUSTOMRULEDATA> getCustomRuleData() const;

    // The server lists the plays of all its games; this keeps those of one.
    QYPRIVYCONFIG getPrivyConfig(int gameId) const;
    void setPrivyConfig(QYPRIVYCONFIG config) { m_privyConfig = std::move(config); }

private:
    int m_privyId = kNoPrivyId;
    QYROOM m_roomInfo;
    QYPLAYCONFIG m_playConfig;
    std::vector<QYRULEDATA> m_ruleData;
    QYPRIVYCONFIG m_privyConfig;
};
