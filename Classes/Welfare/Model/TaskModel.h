#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/TaskRecords.h"

#include <vector>

// Today's tasks as the server last listed them.
class TaskModel : public Model {
public:
    static constexpr auto NAME = "TaskModel";

    void reset() override { m_tasks.clear(); }

    void updateTaskList(std::vector<QYTASK> tasks);

    // In the server's order.
    std::vector<int> getTaskIds() const;
    // In the order of their ids; of tasks that share an id, only the first.
    std::vector<QYTASK> getTaskList() const;
    // Whether a reward is waiting to be claimed.
    bool getRedFlagStatus() const;

private:
    std::vector<QYTASK> m_tasks;
};
