#pragma once

#include "Shared/Records/PrivyRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// One past series with every player's total, the own first. A tap asks for its hands.
class RecordAbstractCell : public Button {
public:
    static constexpr Size kSize{1095, 170};

    explicit RecordAbstractCell(const QYRECORDABSTRACT& record);

protected:
    void updateLook() override { setColor(isSelected() ? Palette::Pressed : Colors::White); }

private:
    void addOutcome(std::int64_t ownScore);
};

// The list of the player's past private-room series.
class RecordAbstractDialog : public BaseDialog {
public:
    explicit RecordAbstractDialog(const std::vector<QYRECORDABSTRACT>& records);

protected:
    void onClose() override;
};

// One hand of a series.
struct RecordDetailCell : Node {
    RecordDetailCell(int index, const QYRECORDDETAIL& detail);
};

// The scores of one series, hand by hand. Leaving it brings the list back.
class RecordDetailDialog : public BaseDialog {
public:
    RecordDetailDialog(const std::vector<std::string>& names, const std::vector<QYRECORDDETAIL>& details);

protected:
    void onClose() override;
    void onPressKeyBack() override;
};
