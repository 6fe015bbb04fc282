/*
 * Joins the room's chosen rule values with the rule descriptions of its play config, and filters
 * the stored play list by game.
 */
#include "Match/Model/PrivyModel.h"

void PrivyModel::reset() {
    m_privyId = kNoPrivyId;
    m_roomInfo = {};
    m_playConfig = {};
    m_ruleData.clear();
    m_privyConfig = {};
}

std::vector<QYCUSTOMRULEDATA> PrivyModel::getCustomRuleData() const {
    std::vector<QYCUSTOMRULEDATA> rules;
    for (const QYRULEDATA& chosen : m_ruleData) {
        for (const QYRULECONFIG& rule : m_playConfig.rulelist) {
            if (rule.ruleid == chosen.id) rules.push_back({rule.ruleid, chosen.value, rule.options});
        }
    }
    return rules;
}

QYPRIVYCONFIG PrivyModel::getPrivyConfig(int gameId) const {
    // Filters a copy, so the stored config keeps the plays of all games for later calls.
    QYPRIVYCONFIG config = m_privyConfig;
    std::erase_if(config.plays, [gameId](const QYPRIVYRULE& play) { return play.gameid != gameId; });
    return config;
}
