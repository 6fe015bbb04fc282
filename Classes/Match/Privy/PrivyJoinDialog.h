#pragma once

#include "Shared/Records/PrivyRecords.h"
#include "Shared/Records/RoomRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// An option of a rule, ticked or not, for reading only. Its position is the middle of its mark.
struct CheckItem : Node {
    CheckItem(const std::string& text, bool checked);
};

// The terms and rules of a private room that the player has looked up, with the button that joins it.
class PrivyJoinDialog : public BaseDialog {
public:
    PrivyJoinDialog(const QYROOM& room, const std::vector<QYCUSTOMRULEDATA>& rules);

private:
    // Whether each option is ticked, by its name.
    using Options = std::map<std::string, bool>;

    void calculateContent(const std::vector<QYCUSTOMRULEDATA>& rules);
    void addTerms(const QYROOM& room, bool isTall);
    void addOptions();

    Options m_rowOptions;
    Options m_gridOptions;
};
