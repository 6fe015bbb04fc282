#pragma once

#include <string>

// The Java side's Alipay kit. It reports the end of a payment through its native onPayComplete, whatever the outcome.
struct AliSdkUtil {
    // False when the Java side has no such method: then nothing is paid.
    static bool doSdkPay(const std::string& orderInfo, const std::string& sign);
};
