#pragma once

#include "Shared/Records/TaskRecords.h"
#include "UI/Kit.h"

// One task: its text, its progress, up to two rewards and what the player can do about it.
class TaskCell : public Node {
public:
    TaskCell(const QYTASK& task, Size size, bool isInTable);

    struct Layout;

private:
    void initScheduleView(const QYTASK& task);
    void initRewardView(const std::vector<KAWARDPROPINFO>& rewards);
    void addReward(const KAWARDPROPINFO& reward, Vec2 origin, Vec2 cardShift);
    // Null when there is nothing to do or say.
    RefPtr<Node> createAction(const QYTASK& task) const;

    const Layout& m_layout;
};
