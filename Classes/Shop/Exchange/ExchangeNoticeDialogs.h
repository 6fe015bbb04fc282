#pragma once

#include "Shared/Records/ExchangeRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// A notice of the exchange centre: a title, some lines, and one button that also closes it.
class ExchangeNoticeDialog : public BaseDialog {
protected:
    explicit ExchangeNoticeDialog(const std::string& title);

    // A width of 0 does not wrap.
    void addLine(const RefPtr<Label>& line, Vec2 left, float width = 0);
    void addButton(LabelButtonStyle style, const std::string& text, float width, float y,
                   std::function<void()> action = {});
};

// An exchange is done or, for phone credit and real goods, on its way.
class ExchangeSuccessDialog : public ExchangeNoticeDialog {
public:
    explicit ExchangeSuccessDialog(const QYEXCHANGERESULT& result);
};

// Sends a player without enough tickets to the lottery.
class ExchangeTicketNotEnoughDialog : public ExchangeNoticeDialog {
public:
    ExchangeTicketNotEnoughDialog();
};

// Tells how to collect real goods.
class ExchangeDetailDialog : public ExchangeNoticeDialog {
public:
    explicit ExchangeDetailDialog(const QYEXCHANGERECORD& record);
};
