package com.tarvo.sdk.ali;

import com.tarvo.jniutil.Calls;

// Ends every payment on a thread of its own, as the payment kit does.
public final class AliSdkUtil {
    public static void doSdkPay(String orderInfo, String sign) {
        Calls.add("alipay " + orderInfo + " " + sign);
        new Thread(AliSdkUtil::onPayComplete).start();
    }

    public static native void onPayComplete();
}
