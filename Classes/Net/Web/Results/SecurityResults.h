#pragma once

#include <cstdint>
#include <string>

#include "Net/Web/WebResult.h"
#include "Shared/Records/AccountRecords.h"

struct RealNameResult : WebResult {
    QYREALNAMEINFO info;
};

// A reply that repeats the phone number or e-mail address that it is about.
struct ContactResult : WebResult {
    std::string contact;
};

struct EmailBindVerifyCodeResult : ContactResult {};
struct EmailUnBindVerifyCodeResult : ContactResult {};
struct EmailBoxVerifyCodeResult : ContactResult {};
struct MobileResetPWDVerifyCodeResult : ContactResult {};

struct BindResult : ContactResult {
    std::int64_t time = 0;  // Seconds until it may be unbound.
};

struct EmailBindValidateResult : BindResult {};
struct MobileBindValidateResult : BindResult {};

struct EmailUnbindValidateResult : WebResult {
    int time = 0;
};

struct MobileUnBindValidateResult : ContactResult {
    int time = 0;
};

// The reset code was right: whose password it is, and the code that lets it be replaced.
struct ResetCheckResult : ContactResult {
    std::string user;
    int authcode = 0;
};

struct MobileResetPWDValidateResult : ResetCheckResult {};
struct EmailBoxFindPWDResult : ResetCheckResult {};
