/*
 * Opens the task dialog, refreshes it and removes it on notices, filling it from TaskModel, so
 * whoever sends a notice must update the model first.
 */
#include "Welfare/Task/TaskMediator.h"

#include "Shared/Events/TaskEvents.h"
#include "UI/Flow/OnlineCheck.h"
#include "UI/Flow/TableScene.h"
#include "Welfare/Model/TaskModel.h"
#include "Welfare/Task/TaskDialog.h"

TaskMediator::TaskMediator() : Mediator(NAME) {
    on(NTF_TASK_SHOW, &TaskMediator::onShowTask);
    on(NTF_TASK_REMOVE, &TaskMediator::onRemoveTask);
    on(NTF_TASK_UPDATE, &TaskMediator::onUpdateTaskView);
}

void TaskMediator::onShowTask() {
    if (!isOnlineState()) return;
    m_dialog.show(LAYER::Dialogs, make<TaskDialog>(model<TaskModel>().getTaskList(), isTableScene()));
}

void TaskMediator::onUpdateTaskView() {
    // With no dialog open there is nothing to do, as the next one reads the model afresh.
    if (m_dialog) m_dialog->updateTaskView(model<TaskModel>().getTaskList());
}
