#pragma once

#include "Game/Mediator/TableComponent.h"

// Keeps the marks on the entries of the tasks, the lottery and the seven-day gift up to date, and closes the side
// features when a hand ends.
class SideMarksComponent : public TableComponent {
public:
    explicit SideMarksComponent(TableMediator& table);

    void onUpdateProcess(const ProcessStep& process) override;

private:
    void updateBetMark();
    void updateSevenDaysEntry();
};
