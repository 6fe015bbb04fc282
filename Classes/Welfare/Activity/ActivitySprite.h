#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/ActivityRecords.h"

// One tab of the activity list, with a red point until the activity has been seen. It follows
// NTF_UPDATE_ACTIVETY_SELECT.
class ActivitySprite : public Node, public EventWrapper {
public:
    static constexpr Size kSize{207, 101};

    ActivitySprite(int index, const QYACTIVITYVIEW& activity);

    // Gives the tab to another activity.
    void updataView(int index, const QYACTIVITYVIEW& activity);

private:
    void onSelectionChanged(int index);
    void showSelect(bool isSelected);

    int m_index = 0;
    Node* m_unselected = nullptr;
    Node* m_selected = nullptr;
    Node* m_redPoint = nullptr;
};
