#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "Shared/Records/ActivityRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// The activity list: a column of tabs beside the picture of the selected activity, which a tap follows. It reads the
// model once, and closes whenever anybody sends an in-app link.
class ActivityLayer : public BaseDialog, public EventWrapper {
public:
    ActivityLayer();

protected:
    void onClose() override;
    void onPressKeyBack() override { leave(); }
    void onExit() override { removeAllEventListeners(); }

private:
    void addFrame();
    void addTabs();
    void select(int index);
    void onTabTapped(int index);
    void updateView();
    void fitToPicture();
    void followActivity() const;
    void leave();

    std::vector<QYACTIVITYVIEW> m_activities;
    QYACTIVITYVIEW m_selected;
    engine::ScrollView* m_pictureView = nullptr;
    Node* m_tapArea = nullptr;
    Node* m_picture = nullptr;
};
