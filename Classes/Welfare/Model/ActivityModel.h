#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/ActivityRecords.h"

#include <vector>

// The server's activities and carousel entries, and which activities the player has looked at on this device.
class ActivityModel : public Model {
public:
    static constexpr auto NAME = "ActivityModel";
    static constexpr int kNoInnerLink = -65535;

    void init() override { initActivityInfo(); }
    // The seen ids stay stored on the device.
    void reset() override { m_state = {}; }

    void setActivityInfo(std::vector<QYACTIVITYINFO> activities);
    std::vector<QYACTIVITYVIEW> getActivityInfo() const;

    void setHallActivityInfo(std::vector<QYHALLACTIVITY> entries);
    std::vector<QYHALLACTIVITY> getHallActivityInfo() const { return m_state.hallActivities; }
    void resetHallActivity() { m_state.hallActivities.clear(); }

    // The activity that the list opens on, and its place in the list (the first when it is not there).
    int getPopUpId() const { return m_state.popUpId; }
    void setPopUpId(int id) { m_state.popUpId = id; }
    int getPopupIndex() const;

    // The activity that an in-app link asked for, or kNoInnerLink.
    int getInnerLinkId() const { return m_state.innerLinkId; }
    void setInnerLinkId(int id) { m_state.innerLinkId = id; }

    // Whether the player has seen the activity.
    bool isCheckActivityId(int id) const;
    // Whether any current activity is unseen, which lights the red point.
    bool isShowStatus() const;
    // Marks the activity as the one seen last.
    void saveRecordActivityInfo(int id);

private:
    struct State {
        std::vector<QYACTIVITYINFO> activities;
        std::vector<QYHALLACTIVITY> hallActivities;
        std::vector<int> seenIds;  // Oldest first.
        int popUpId = 0;
        int innerLinkId = kNoInnerLink;
    };

    void initActivityInfo();
    void saveActivityInfo() const;

    State m_state;
};
