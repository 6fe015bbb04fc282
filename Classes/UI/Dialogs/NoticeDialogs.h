#pragma once

#include "UI/Dialogs/BaseTipDialog.h"

// Tells a player who had too few beans to win a hand's full worth, and offers more.
class MoneyLimitDialog : public BaseDialog {
public:
    explicit MoneyLimitDialog(const std::string& text);

private:
    void setContent(const std::string& text);
    void onClick();
};

// The description of a prop. With `sendMenuClick` its button opens the settings, where the game can be updated.
struct GetPropDesTipDialog : BaseTipDialog {
    GetPropDesTipDialog(const std::string& text, ButtonElement button, CloseButton close, bool sendMenuClick);
};

// The client is too old to log in; its button starts the update check.
struct UpdatePromptDialog : BaseTipDialog {
    explicit UpdatePromptDialog(std::function<void()> checkForUpdate);
};

// Asks whether to keep waiting for a table. Only the back key removes it.
class MatchTimeOutDialog : public BaseTipDialog {
public:
    MatchTimeOutDialog();

protected:
    void onClose() override;
};

// Counts down to the next game of a series, and goes one second after showing 0.
class TimeStillDialog : public BaseDialog {
public:
    explicit TimeStillDialog(int seconds);

private:
    void timeDown();

    int m_remaining;
    Label* m_countLabel;
};
