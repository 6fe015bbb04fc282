#pragma once

#include "Shop/FreeMoney/GetMoneyInfo.h"
#include "UI/Dialogs/BaseDialog.h"

// One way to earn free beans, with the button that leads there.
class GetMoneyCell : public Node {
public:
    static constexpr Size kSize{950, 170};

    explicit GetMoneyCell(const GetMoneyInfo& row);

private:
    void onMenuCall() const;

    GetMoneyInfo m_row;
};

// Lists today's ways to earn free beans.
class GetMoneyDialog : public BaseDialog {
public:
    explicit GetMoneyDialog(const std::vector<QYFREEMONEYINFO>& offers);

protected:
    void onClose() override;
};
