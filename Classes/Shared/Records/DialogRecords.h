#pragma once

#include <string>

// What the confirm button of a confirmation does.
enum class ConfirmKind { DeleteMail = 0, SwitchAccount = 1 };

// A yes-or-no question with an optional second line.
struct QYCONFIRMINFO {
    std::string text;
    std::string confirmText;
    std::string cancelText;
    std::string subText;
    ConfirmKind kind = ConfirmKind::DeleteMail;
};

// The login trouble that the player is told about.
enum class LoginFeedback { NotLoggedIn = 0, LoginFailed = 1, Disconnected = 2, PoorNetwork = 4 };

// Why the server gave the player no matched table.
enum class MatchTableError {
    None = 0,
    Unknown = 1,
    EscapedGameRunning = 2,
    MoneyNotEnough = 3,
    MoneyTooMuch = 4,
    ServerUnavailable = 5,
    InvalidRoom = 6,
    ScoreTooLow = 7,
    InOtherGame = 8,
};

// A table request that failed, as the player reports it to customer service.
struct QYGAMEBUG {
    std::string operation;
    int messageId = 0;
    int result = 0;
};
