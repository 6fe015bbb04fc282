/*
 * Stores the task list as it arrives and sorts and thins out only the copies it hands out.
 */
#include "Welfare/Model/TaskModel.h"

#include <algorithm>
#include <utility>

void TaskModel::updateTaskList(std::vector<QYTASK> tasks) {
    m_tasks = std::move(tasks);
}

std::vector<int> TaskModel::getTaskIds() const {
    std::vector<int> ids;
    for (const QYTASK& task : m_tasks) ids.push_back(task.id);
    return ids;
}

std::vector<QYTASK> TaskModel::getTaskList() const {
    std::vector<QYTASK> tasks = m_tasks;
    // The sort has to be stable: equal ids keep the server's order, so unique then keeps the one
    // listed first.
    std::ranges::stable_sort(tasks, {}, &QYTASK::id);
    const auto repeated = std::ranges::unique(tasks, {}, &QYTASK::id);
    tasks.erase(repeated.begin(), repeated.end());
    return tasks;
}

bool TaskModel::getRedFlagStatus() const {
    return std::ranges::any_of(m_tasks, &QYTASK::isClaimable);
}
