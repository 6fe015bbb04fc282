/*
 * Keeps the list of held props, looks them up by id and fills in their display texts from the
 * configuration. Remaining times are not ticked: updatePropsTime() subtracts the wall-clock time
 * passed since the last update whenever a time is about to be read or set. Changes to a single
 * prop end in an event, while replacing the whole list sends none.
 */
#include "Shop/Model/PropModel.h"

#include "App/Config/Props.h"
#include "App/Util/Lists.h"
#include "Engine/Core/Clock.h"
#include "Shared/Events/PropEvents.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Callers add and subtract in 64 bits first, so an out-of-range sum is clamped and does not wrap:
// -2 becomes 0, and anything above the largest int becomes that largest int.
int toCount(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void PropModel::setPropInfos(std::vector<QYPROPINFO> props) {
    m_state.props = std::move(props);
    // The new times count from now; keeping the old moment would deduct time that passed before
    // the list arrived.
    m_state.timesValidAt = engine::Clock::wallTime();
}

std::vector<QYPROPINFO> PropModel::getPropInfos() {
    updatePropsTime();
    return m_state.props;
}

// Being const, this does not count down, so timeLeft is as of the last update. getPropTimeLeft()
// updates first for that reason.
QYPROPINFO PropModel::getPropInfo(int id) const {
    const QYPROPINFO* held = findProp(id);
    QYPROPINFO prop = held ? *held : QYPROPINFO{.id = id};
    // Tickets and described props bring their own texts in the record; for other types the
    // configuration's texts replace them.
    if (prop.type != PropType::Ticket && prop.type != PropType::Described) {
        prop.name = config::getPropName(id);
        prop.content = config::getPropDes(id);
    }
    return prop;
}

int PropModel::getPropNum(int id) const {
    const QYPROPINFO* held = findProp(id);
    return held ? held->num : 0;
}

int PropModel::getPropTimeLeft(int id) {
    updatePropsTime();
    return getPropInfo(id).timeLeft;
}

bool PropModel::isUnknownProp(int id) const {
    switch (getPropInfo(id).type) {
        case PropType::None:
        case PropType::Counted:
        case PropType::Timed: return config::isUnknownProp(id);
        case PropType::Ticket: return false;
        // Described props end here too, along with any type value not named above.
        default: return true;
    }
}

void PropModel::increasePropNum(int id, int count, PropType type, const std::string& iconUrl, const std::string& name,
                                const std::string& content) {
    if (QYPROPINFO* held = findProp(id)) {
        held->num = toCount(std::int64_t{held->num} + count);
    } else {
        m_state.props.push_back(
            {.id = id, .num = count, .type = type, .iconUrl = iconUrl, .name = name, .content = content});
    }
    dispatchEvent(NTF_UPDATE_PROP_ITEM, id);
}

void PropModel::decreasePropNum(int id, int count) {
    // Taking 5 from 3 held stores 0, and the record stays in the list with that count.
    updatePropNumByPropId(id, toCount(std::int64_t{getPropNum(id)} - count));
}

void PropModel::updatePropNumByPropId(int id, int count) {
    QYPROPINFO* held = findProp(id);
    if (!held) return;
    held->num = count;
    dispatchEvent(NTF_UPDATE_PROP_ITEM, id);
}

void PropModel::syncPropTimeLeft(int id, int seconds) {
    // Must run before the new value is stored. If the last update was 40 seconds ago and 100
    // seconds came in, the next read would otherwise give 60.
    updatePropsTime();
    if (QYPROPINFO* held = findProp(id)) {
        held->timeLeft = seconds;
    } else {
        m_state.props.push_back({.id = id, .type = PropType::Timed, .timeLeft = seconds});
    }
    dispatchEvent(NTF_UPDATE_PROP_ITEM, id);
}

std::vector<QYPROPINFO> PropModel::getInteractionFace() const {
    return util::filter(m_state.props, [](const QYPROPINFO& prop) { return config::isInteractProp(prop.id); });
}

std::vector<QYPROPINFO> PropModel::getTicketInfos() const {
    return util::filter(m_state.props, [](const QYPROPINFO& prop) { return prop.type == PropType::Ticket; });
}

std::vector<QYPROPINFO> PropModel::getPropCfgInfos(std::vector<QYPROPINFO> grants) const {
    for (QYPROPINFO& grant : grants) {
        if (grant.type == PropType::Described) continue;
        // getPropInfo() returns the held count, so the granted one is saved first: a grant of 2
        // stays 2 even when 7 are held.
        const int granted = grant.num;
        grant = getPropInfo(grant.id);
        grant.num = granted;
    }
    return grants;
}

void PropModel::setCharmConfigs(CharmTable charms) {
    std::erase_if(charms, [](const auto& entry) { return !config::isInteractProp(entry.first); });
    m_state.charms = std::move(charms);
}

int PropModel::getCharmByPropId(int id) const {
    const auto found = m_state.charms.find(id);
    return found == m_state.charms.end() ? 0 : found->second;
}

QYPROPINFO* PropModel::findProp(int id) {
    return util::findBy(m_state.props, &QYPROPINFO::id, id);
}

const QYPROPINFO* PropModel::findProp(int id) const {
    return util::findBy(m_state.props, &QYPROPINFO::id, id);
}

// The times and the moment they refer to have to move together, or the same seconds would be
// deducted twice. With 100 seconds left at moment 1000, a call at 1030 leaves 70 and the next call
// counts from 1030. Props without a time stay at 0 through the clamp.
void PropModel::updatePropsTime() {
    const std::int64_t now = engine::Clock::wallTime();
    // A clock that was set back must not give time back.
    const std::int64_t elapsed = std::max<std::int64_t>(now - m_state.timesValidAt, 0);
    for (QYPROPINFO& prop : m_state.props) prop.timeLeft = toCount(prop.timeLeft - elapsed);
    m_state.timesValidAt = now;
}
