#pragma once

#include "App/Framework/Mediator.h"

class TaskDialog;

// Shows the task dialog and keeps it up to date.
class TaskMediator : public Mediator {
public:
    static constexpr auto NAME = "TaskMediator";

    TaskMediator();

private:
    void onShowTask();
    void onUpdateTaskView();
    void onRemoveTask() { m_dialog.remove(); }

    ViewSlot<TaskDialog> m_dialog;
};
