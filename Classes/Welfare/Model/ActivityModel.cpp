/*
 * Holds the server's activities and compares them with the ids the player has seen, which are kept
 * in local storage. Replacing the list or marking an activity as seen sends
 * NTF_UPDATE_ACTIVETY_STATUS, after the state has changed, so listeners read the new one. The seen
 * ids are loaded on init and written back after each mark.
 */
#include "Welfare/Model/ActivityModel.h"

#include "LocalStorage/ReaderWriter.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/ActivityEvents.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr auto kSeenIdsKey = "RecordActivityId";

}  // namespace

void ActivityModel::setActivityInfo(std::vector<QYACTIVITYINFO> activities) {
    m_state.activities = std::move(activities);
    dispatchEvent(NTF_UPDATE_ACTIVETY_STATUS);
}

std::vector<QYACTIVITYVIEW> ActivityModel::getActivityInfo() const {
    std::vector<QYACTIVITYVIEW> views;
    for (const QYACTIVITYINFO& activity : m_state.activities) {
        views.push_back({activity, false, isCheckActivityId(activity.id)});
    }
    return views;
}

void ActivityModel::setHallActivityInfo(std::vector<QYHALLACTIVITY> entries) {
    m_state.hallActivities = std::move(entries);
    dispatchEvent(NTF_HALL_ACTIVITY_VIEW);
}

// An id that is not in the list gives 0, the same as the first entry, so 0 does not prove a match.
// The list may also be empty.
int ActivityModel::getPopupIndex() const {
    const auto found = std::ranges::find(m_state.activities, m_state.popUpId, &QYACTIVITYINFO::id);
    return found == m_state.activities.end() ? 0 : static_cast<int>(found - m_state.activities.begin());
}

bool ActivityModel::isCheckActivityId(int id) const {
    return std::ranges::find(m_state.seenIds, id) != m_state.seenIds.end();
}

bool ActivityModel::isShowStatus() const {
    return std::ranges::any_of(m_state.activities,
                               [this](const QYACTIVITYINFO& activity) { return !isCheckActivityId(activity.id); });
}

// Removing the id before appending it keeps ids unique and the latest one last: with 3, 5, 7
// stored, seeing 5 again gives 3, 7, 5.
void ActivityModel::saveRecordActivityInfo(int id) {
    std::erase(m_state.seenIds, id);
    m_state.seenIds.push_back(id);
    saveActivityInfo();
    dispatchEvent(NTF_UPDATE_ACTIVETY_STATUS);
}

void ActivityModel::initActivityInfo() {
    // A damaged record still yields the ids in front of the damage.
    ActivityVector stored;
    stored.ParsePartialFromString(util::ReaderWriter::LoadStringFromXML(kSeenIdsKey));
    // Loading replaces the ids in memory, so a repeated init adds no duplicates.
    m_state.seenIds.clear();
    for (const ActivityInfo& seen : stored.activity_vector()) {
        if (seen.has_activity_id()) m_state.seenIds.push_back(static_cast<int>(seen.activity_id()));
    }
}

// Overwrites the whole record in the order of seenIds, so the ids must have been loaded before, or
// the stored ones are lost.
void ActivityModel::saveActivityInfo() const {
    ActivityVector stored;
    for (int id : m_state.seenIds) stored.add_activity_vector()->set_activity_id(static_cast<std::uint32_t>(id));
    util::ReaderWriter::SaveStringToXML(kSeenIdsKey, stored.SerializeAsString());
}
