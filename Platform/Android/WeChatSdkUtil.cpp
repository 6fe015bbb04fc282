#include "Platform/Android/WeChatSdkUtil.h"

#include "Platform/Android/Jni.h"

bool WeChatSdkUtil::doSdkPay(const WeChatPayRequest& r) {
    constexpr auto kSixTexts =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
        "String;)V";
    return jni::callStatic<void>("com/tarvo/sdk/wechat/WeChatSdkUtil", "doSdkPay", kSixTexts, r.partnerId, r.nonceStr,
                                 r.package, r.prepayId, r.timestamp, r.sign)
        .has_value();
}
