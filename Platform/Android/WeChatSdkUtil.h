#pragma once

#include "Shared/Records/HostRecords.h"

// The Java side's WeChat payment kit. It reports the end of a payment through its native onPayComplete, whatever the
// outcome.
struct WeChatSdkUtil {
    // False when the Java side has no such method: then nothing is paid.
    static bool doSdkPay(const WeChatPayRequest& request);
};
