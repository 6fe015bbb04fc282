#pragma once

#include "Shared/Records/DialogRecords.h"
#include "UI/Dialogs/BaseTipDialog.h"

// A failed request or a lost connection. The code decides what its one button does, and only that button leaves it.
class CommonErrorDialog : public BaseTipDialog {
public:
    static constexpr int kConnectionLost = -11;
    static constexpr int kAccountFrozen = -100;
    static constexpr int kLoginExpired = -101;

    CommonErrorDialog(int code, const std::string& text);

private:
    static QYBASETIPINFO getDialogInfoByID(int code);
};

enum class TableError { Other = -1, MoneyNotEnough = 2, MoneyTooMuch = 3, EscapedGameRunning = 4, ScoreTooLow = 5 };

// A refusal to seat the player, with the way out that fits it.
class TableErrorDialog : public BaseTipDialog {
public:
    TableErrorDialog(TableError error, const std::string& text);

private:
    static QYBASETIPINFO getDialogInfoByID(TableError error);
};

// Trouble with the login, with a button to try again.
class LoginFeedBackDialog : public BaseTipDialog {
public:
    explicit LoginFeedBackDialog(LoginFeedback feedback);

private:
    static QYBASETIPINFO getDialogInfoByID(LoginFeedback feedback);
};

// The game has ended or a table action has failed. Unless it is closable, its button takes the player off the table.
class GameErrorDialog : public BaseTipDialog {
public:
    GameErrorDialog(const std::string& text, bool closable);
    GameErrorDialog(const QYGAMEBUG& bug, bool closable);

    static std::string generateErrorMessage(int code, int result);
};
