package com.tarvo.sdk.wechat;

import com.tarvo.jniutil.Calls;

// Ends every payment on a thread of its own, as the payment kit does.
public final class WeChatSdkUtil {
    public static void doSdkPay(String partnerId, String nonceStr, String pkg, String prepayId, String timestamp,
                                String sign) {
        Calls.add(String.join(" ", "wechat", partnerId, nonceStr, pkg, prepayId, timestamp, sign));
        new Thread(WeChatSdkUtil::onPayComplete).start();
    }

    public static native void onPayComplete();
}
