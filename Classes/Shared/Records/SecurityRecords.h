#pragma once

#include <string>

enum class SecurityDialog {
    Overview = 0,
    Certification = 1,
    BindPhone = 2,
    UnbindPhone = 3,
    BindEmail = 4,
    UnbindEmail = 5,
    ModeSelect = 6,
    PhoneVerify = 7,
    EmailVerify = 8,
    ResetPassword = 9,
};

enum class RESET_PASSWORD_METHOD { None = -1, Phone = 0, Email = 1 };

// Where a password reset began: at the login dialog (Forgotten) or at the security overview (Change).
enum class ResetPosition { None = -1, Forgotten = 0, Change = 1 };

// A phone number or e-mail address, with the verification code that was sent to it.
struct ContactCode {
    std::string contact;
    std::string code;
};

// The check of a reset code. With `resetpwd`, the reset to `newpwd` follows at once when the code is right.
struct PasswordResetCheck {
    std::string contact;
    std::string code;
    std::string newpwd;
    bool resetpwd = false;
};

// The last step of a reset; `user` and `authcode` come from the reply to the code check.
struct PasswordReset {
    std::string contact;
    std::string user;
    std::string authcode;
    std::string newpwd;
};

// What the new-password dialog opens with.
struct PasswordResetForm {
    ResetPosition position = ResetPosition::Forgotten;
    RESET_PASSWORD_METHOD method = RESET_PASSWORD_METHOD::Phone;
    std::string user;
    std::string phone;
    std::string email;
    std::string authcode;
};

// Opens or closes the choice between a reset by phone and by e-mail.
struct ResetModeChoice {
    bool show = false;
    ResetPosition position = ResetPosition::None;
};

// An identity-card number and its holder's name, as typed.
struct RealNameSubmission {
    std::string id;
    std::string name;
};
