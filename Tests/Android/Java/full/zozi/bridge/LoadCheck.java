package zozi.bridge;

import com.tarvo.jniutil.CheckUpdate;
import com.tarvo.jniutil.PlatformFunction;
import com.tarvo.sdk.ali.AliSdkUtil;
import com.tarvo.sdk.wechat.WeChatSdkUtil;
import com.tarvo.update.AppUpdateUtil;

// Loads the library as the phone does and calls each of its natives before any game runs: the getters answer, the
// reports are dropped. Ends with status 1 on the first wrong answer.
public final class LoadCheck {
    private static void expect(String what, String answer, String wanted) {
        if (!answer.equals(wanted)) {
            System.err.println(what + " gave \"" + answer + "\", not \"" + wanted + "\"");
            System.exit(1);
        }
    }

    public static void main(String[] args) {
        Probe.load();
        expect("getClientVersion", CheckUpdate.getClientVersion(), "1.1.0");
        expect("getChannelType", PlatformFunction.getChannelType(), "tarvo");
        expect("getFeedbackUserId", PlatformFunction.getFeedbackUserId(), "");
        expect("getUmengAppKey", PlatformFunction.getUmengAppKey(), "");
        expect("getWXAppId", PlatformFunction.getWXAppId(), "");
        expect("getWXAppSecret", PlatformFunction.getWXAppSecret(), "");
        expect("getQQAppId", PlatformFunction.getQQAppId(), "");
        expect("getQQAppKey", PlatformFunction.getQQAppKey(), "");
        expect("getSinaAppId", PlatformFunction.getSinaAppId(), "");
        expect("getSinaAppSecret", PlatformFunction.getSinaAppSecret(), "");
        expect("getDefaultRedirectLink", PlatformFunction.getDefaultRedirectLink(),
               "https://example.com/zozi/download?channel=tarvo");
        PlatformFunction.onFinish(true);
        AppUpdateUtil.onNativeCheckUpdateBegan();
        AppUpdateUtil.onNativeCheckUpdateResultWithoutUpdate();
        AppUpdateUtil.onNativeCheckUpdateResultWithUpdate("新版本", "1.2.0", "https://example.com/zozi.apk");
        AliSdkUtil.onPayComplete();
        WeChatSdkUtil.onPayComplete();
        System.out.println("every native answered");
    }
}
