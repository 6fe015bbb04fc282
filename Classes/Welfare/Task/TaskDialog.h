#pragma once

#include "App/Framework/ViewSlot.h"
#include "Engine/Widgets/ScrollView.h"
#include "Shared/Records/TaskRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// The day's tasks, a row each: large in the hall, compact over a table.
class TaskDialog : public BaseDialog {
public:
    TaskDialog(std::vector<QYTASK> tasks, bool isInTable);

    void updateTaskView(std::vector<QYTASK> tasks);

private:
    void initHallView();
    void initGameView();
    void addList(Size size, float gap, float belowCenter);
    void showPlaceholder();

    bool m_isInTable;
    Size m_rowSize;
    engine::ListView* m_list = nullptr;
    ViewSlot<Sprite> m_placeholder;
};
