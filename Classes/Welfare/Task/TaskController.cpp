/*
 * Turns task events into web requests and their replies into model changes and notices. Requests
 * of the player show a waiting sign and report their errors, while the check and the claims after
 * a hand stay quiet when they fail. Replies write the task list to TaskModel before any notice
 * goes out, because the views read it from there. m_showsNextList carries one decision from a
 * refused claim to the list reply that follows it.
 */
#include "Welfare/Task/TaskController.h"

#include "App/Model/UserModel.h"
#include "Net/Web/Results/WelfareResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/TaskEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Flow/Replies.h"
#include "Welfare/Model/TaskModel.h"
#include "Welfare/Rewards/GetAwardDropDownTip.h"
#include "Welfare/Rewards/GetAwardsAction.h"

namespace {

constexpr int kAlreadyClaimed = 1302;
constexpr ReplyOptions kTaskReply{.toastSeconds = 4};

// Beans are credited from the reply's money alone; those among its props are the same beans, for display.
void takeReward(const TaskRewardResult& reply) {
    // Must come before NTF_TASK_UPDATE, on which the open dialog reads the list back from the
    // model.
    model<TaskModel>().updateTaskList(reply.tasks);
    if (reply.money > 0) model<UserModel>().addMyMoney(reply.money);
    dispatchEvent(NTF_TASK_UPDATE);
    // The props are not added here; they are asked for again without disturbing the player.
    dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
}

std::string describeReward(const TaskRewardResult& reply) {
    std::string items;
    for (const QYPROPINFO& prop : reply.proplist) {
        // The separator goes before every item but the first, so two props read as name, x2,
        // separator, name, x1.
        if (!items.empty()) items += "、";
        items += model<PropModel>().getPropInfo(prop.id).name + engine::format("x%d", prop.num);
    }
    return "恭喜完成" + reply.namedesc + "任务，获得" + items;
}

}  // namespace

TaskController::TaskController() : Controller(NAME) {
    on(EVT_TASK_INFO, &TaskController::doGetTaskInfo);
    on(EVT_TASK_REWARD, &TaskController::doGetTaskReward);
    on(EVT_TASK_CHECK, &TaskController::doCheckTask);
    on(EVT_TASK_GET_SILENT, &TaskController::doSilentGetAward);
}

void TaskController::doGetTaskInfo() {
    engine::log("TaskController::doGetTaskInfo");
    showWaiting();
    app->web->doGetTaskInfo(guarded(&TaskController::onGetTaskInfoComplete));
}

void TaskController::onGetTaskInfoComplete(const TaskInfoResult& reply) {
    engine::log("TaskController >>> 获取任务列表[code=%d]", reply.code);
    // Read and set back to true before the reply is judged. Done after the return below, a failed
    // refresh would leave it false, and the player's next request would open no dialog.
    const bool showsList = std::exchange(m_showsNextList, true);
    if (!acceptReply(reply, kTaskReply)) return;
    model<TaskModel>().updateTaskList(reply.tasks);
    // The first notice opens the dialog; the second one refreshes a dialog that is already open
    // and otherwise does nothing there.
    dispatchEvent(showsList ? NTF_TASK_SHOW : NTF_TASK_UPDATE);
    dispatchEvent(NTF_TASK_UPDATE_FLAG);
}

void TaskController::doGetTaskReward(const std::string& id) {
    engine::log("TaskController::doGetTaskReward");
    showWaiting();
    app->web->doGetTaskReward(id, guarded(&TaskController::onGetTaskRewardComplete));
}

void TaskController::onGetTaskRewardComplete(const TaskRewardResult& reply) {
    engine::log("TaskController::onGetTaskRewardComplete code:%d", reply.code);
    engine::log("TaskController::onGetTaskRewardComplete message:[%s]", reply.reason);
    engine::log("TaskController >>> 领取任务奖励[code=%d]", reply.code);
    if (acceptReply(reply, kTaskReply)) {
        takeReward(reply);
        showAwards(model<PropModel>().getPropCfgInfos(reply.proplist));
        dispatchEvent(NTF_TASK_UPDATE_FLAG);
    } else if (reply.code == kAlreadyClaimed) {
        // Another claim got there first, so the list on screen is out of date and is fetched
        // again. The flag has to be cleared before the event, as the reply to this request is the
        // one that uses it up.
        m_showsNextList = false;
        dispatchEvent(EVT_TASK_INFO);
    }
}

// Refreshes the model and the flag with no waiting sign, no error message and no notice to the
// dialog.
void TaskController::doCheckTask() {
    app->web->doGetTaskInfo(guarded(&TaskController::onCheckTaskComplete));
}

void TaskController::onCheckTaskComplete(const TaskInfoResult& reply) {
    if (reply.code != 0) return;
    model<TaskModel>().updateTaskList(reply.tasks);
    dispatchEvent(NTF_TASK_UPDATE_FLAG);
}

void TaskController::doSilentGetAward() {
    engine::log("TaskController::doSilentGetAward");
    app->web->doGetTaskInfo(guarded(&TaskController::onSilentGetAwardCompleted));
}

// Every task that was unclaimed before the hand is tried, and the server refuses those that are unfinished.
void TaskController::onSilentGetAwardCompleted(const TaskInfoResult& reply) {
    engine::log("TaskController::onSilentGetAwardCompleted");
    // The reply serves as a test that the server answers; its tasks are not stored, and the loop
    // goes over the list the model already holds.
    if (reply.code != 0) return engine::log("Check Task failed for silent get award!");
    for (const QYTASK& task : model<TaskModel>().getTaskList()) {
        // One request for each such task, with a reply of its own. Every claim that succeeds
        // updates the list and shows its own tip.
        if (task.status == TaskStatus::Unclaimed) doGetTaskRewardSilent(std::to_string(task.id));
    }
}

void TaskController::doGetTaskRewardSilent(const std::string& id) {
    engine::log("TaskController::doGetTaskRewardSilent");
    app->web->doGetTaskReward(id, guarded(&TaskController::onGetTaskRewardSilentCompleted));
}

void TaskController::onGetTaskRewardSilentCompleted(const TaskRewardResult& reply) {
    engine::log("TaskController::onGetTaskRewardSilentCompleted");
    // Refusals are expected here, since unfinished tasks are tried too, so they pass without a
    // message.
    if (reply.code != 0) return;
    takeReward(reply);
    GetAwardDropDownTip::getInstance()->showDropDownTip(describeReward(reply));
    dispatchEvent(NTF_TASK_UPDATE_FLAG);
}
