/*
 * Shows the day's tasks as a sorted list of rows, or a picture with a line of text when there are
 * none. The constructor first builds the frame for the hall or the table, which also creates the
 * list and fixes the row size, and then fills it. updateTaskView may be called again at any time
 * and rebuilds all the rows.
 */
#include "Welfare/Task/TaskDialog.h"

#include <algorithm>

#include "Welfare/Task/TaskCell.h"

namespace {

constexpr auto kTitle = "每日任务";

// Rewards that wait come first, then what is still to do, then the rest.
void sortTask(std::vector<QYTASK>& tasks) {
    // Stable, so tasks of the same rank keep the order they came in. Unfinished claims rank 1,
    // because the claimable ones were already taken out as 0.
    std::ranges::stable_sort(tasks, {}, [](const QYTASK& task) {
        return task.isClaimable() ? 0 : task.status == TaskStatus::Unclaimed ? 1 : 2;
    });
}

}  // namespace

TaskDialog::TaskDialog(std::vector<QYTASK> tasks, bool isInTable) : m_isInTable(isInTable) {
    // Has to run before updateTaskView, which uses the m_list and m_rowSize set here.
    isInTable ? initGameView() : initHallView();
    updateTaskView(std::move(tasks));
}

void TaskDialog::initHallView() {
    initWidgetBg({1010, 626});
    initWidgetTitle(kTitle, "fonts/common_fnt_8.fnt");
    setTouchBlankEnable(false);
    container()->add(label("每日任务次日0点刷新", 24, Palette::Brown),
                     {.at = containerSize().at(Anchor::TopRight) - Vec2{70, 30}, .anchor = Anchor::TopRight});
    addList({960, 536}, 10, 20);
    m_rowSize = {containerWidth() - 50, (containerHeight() - 100) / 4};
}

void TaskDialog::initGameView() {
    initBg(kBigBg, {753, 475});
    initStripeTitle(kTitle, 50, 36, Palette::DarkRed);
    addList({703, 355}, 0, 30);
    m_rowSize = {containerWidth() - 50, (containerHeight() - 110) / 3.5f};
}

void TaskDialog::addList(Size size, float gap, float belowCenter) {
    m_list = container()->add(make<engine::ListView>(size, engine::Axis::Vertical, gap),
                              {.at = container()->getCenter() - Vec2{0, belowCenter}, .anchor = Anchor::Center});
}

void TaskDialog::updateTaskView(std::vector<QYTASK> tasks) {
    m_list->clear();
    // Removed on every update, or it would stay behind the rows once tasks arrive.
    m_placeholder.remove();
    if (tasks.empty()) return showPlaceholder();
    sortTask(tasks);
    for (const QYTASK& task : tasks) m_list->append(make<TaskCell>(task, m_rowSize, m_isInTable));
}

void TaskDialog::showPlaceholder() {
    m_placeholder.show(container(), sprite("icon/icon_no_mail.png"), {.at = container()->getCenter()});
    auto* text = m_placeholder->add(label("当前没有任务", 28, Palette::Brown), {.at = {180, 128}});
    text->setAlignment(TextAlign::Left);
    text->setDimensions(230);
}
