#pragma once

#include "Shared/Records/DuelRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// The terms of the duel, with the button that asks to enter it.
class DuelMatchEnterDialog : public BaseDialog {
public:
    explicit DuelMatchEnterDialog(const QYDUELMATCHCONFIG& config);

private:
    void addEntryLine(int minimum, Vec2 top);
    void addLimitBadge(std::int64_t limit, Vec2 at);
};
