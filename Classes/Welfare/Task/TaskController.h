#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"

// Fetches the daily tasks and claims their rewards, at the player's request or quietly after a hand.
class TaskController : public Controller {
public:
    static constexpr auto NAME = "TaskController";

    TaskController();

private:
    void doGetTaskInfo();
    void onGetTaskInfoComplete(const TaskInfoResult& reply);
    void doGetTaskReward(const std::string& id);
    void onGetTaskRewardComplete(const TaskRewardResult& reply);

    void doCheckTask();
    void onCheckTaskComplete(const TaskInfoResult& reply);

    void doSilentGetAward();
    void onSilentGetAwardCompleted(const TaskInfoResult& reply);
    void doGetTaskRewardSilent(const std::string& id);
    void onGetTaskRewardSilentCompleted(const TaskRewardResult& reply);

    // False while the next list is only to refresh the open dialog.
    bool m_showsNextList = true;
};
