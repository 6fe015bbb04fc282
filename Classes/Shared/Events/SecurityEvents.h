/*
 * Declares the events of account security: verification codes, binding and unbinding a phone or
 * e-mail, resetting a password, and real-name certification. Phone and e-mail have separate events
 * but share payload types, so the choice of event alone tells which kind of contact is meant. The
 * dialogs are told apart by a SecurityDialog value instead.
 */
#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/AccountRecords.h"
#include "Shared/Records/SecurityRecords.h"

#include <string>

// Each asks for a verification code to be sent to the given phone number or e-mail address.
inline constexpr Event<std::string> EVT_BIND_PHONE_CODE{"EVT_BIND_PHONE_CODE"};
inline constexpr Event<std::string> EVT_UNBIND_PHONE_CODE{"EVT_UNBIND_PHONE_CODE"};
inline constexpr Event<std::string> EVT_BIND_EMAIL_CODE{"EVT_BIND_EMAIL_CODE"};
inline constexpr Event<std::string> EVT_UNBIND_EMAIL_CODE{"EVT_UNBIND_EMAIL_CODE"};
inline constexpr Event<std::string> EVT_PHONE_RESETPWD_CODE{"EVT_PHONE_RESETPWD_CODE"};
inline constexpr Event<std::string> EVT_EMAIL_RESETPWD_CODE{"EVT_EMAIL_RESETPWD_CODE"};
// The value names the dialog whose countdown is meant, so start and stop have to carry the same
// one.
inline constexpr Event<SecurityDialog> NTF_CODE_COUNT_DOWN_START{"NTF_CODE_COUNT_DOWN_START"};
inline constexpr Event<SecurityDialog> NTF_CODE_COUNT_DOWN_STOP{"NTF_CODE_COUNT_DOWN_STOP"};

// Binding and unbinding take the same ContactCode, so mixing up these four events still compiles.
inline constexpr Event<ContactCode> EVT_BIND_PHONE{"EVT_BIND_PHONE"};
inline constexpr Event<ContactCode> EVT_UNBIND_PHONE{"EVT_UNBIND_PHONE"};
inline constexpr Event<ContactCode> EVT_BIND_EMAIL{"EVT_BIND_EMAIL"};
inline constexpr Event<ContactCode> EVT_UNBIND_EMAIL{"EVT_UNBIND_EMAIL"};

// The check and the reset itself have different payload types, so one cannot stand in for the
// other.
inline constexpr Event<PasswordResetCheck> EVT_PHONE_RESETPWD_VERIFY{"EVT_PHONE_RESETPWD_VERIFY"};
inline constexpr Event<PasswordResetCheck> EVT_EMAIL_RESETPWD_VERIFY{"EVT_EMAIL_RESETPWD_VERIFY"};
inline constexpr Event<PasswordReset> EVT_PHONE_RESETPWD{"EVT_PHONE_RESETPWD"};
inline constexpr Event<PasswordReset> EVT_EMAIL_RESETPWD{"EVT_EMAIL_RESETPWD"};
inline constexpr Event<ResetModeChoice> NTF_CHOOSE_RESETPWD_DIALOG{"NTF_CHOOSE_RESETPWD_DIALOG"};
inline constexpr Event<PasswordResetForm> NTF_RESET_PWD_SHOW{"NTF_RESET_PWD_SHOW"};
inline constexpr Event<> NTF_RESET_PWD_REMOVE{"NTF_RESET_PWD_REMOVE"};

inline constexpr Event<RealNameSubmission> EVT_REAL_NAME{"EVT_REAL_NAME"};
// Fetches the certification and opens the security overview with it.
inline constexpr Event<> EVT_REAL_NAME_INFO{"EVT_REAL_NAME_INFO"};
// Asks the player to certify; carries the action to resume when the dialog is closed.
inline constexpr Event<QYEVENTINFO> NTF_REAL_NAME_TIP{"NTF_REAL_NAME_TIP"};

inline constexpr Event<SecurityDialog> NTF_ACCOUNT_SECURITY_SHOW{"NTF_ACCOUNT_SECURITY_SHOW"};
inline constexpr Event<SecurityDialog> NTF_ACCOUNT_SECURITY_REMOVE{"NTF_ACCOUNT_SECURITY_REMOVE"};
