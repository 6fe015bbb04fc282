#include "Platform/Android/AliSdkUtil.h"

#include "Platform/Android/Jni.h"

bool AliSdkUtil::doSdkPay(const std::string& orderInfo, const std::string& sign) {
    return jni::callStatic<void>("com/tarvo/sdk/ali/AliSdkUtil", "doSdkPay", "(Ljava/lang/String;Ljava/lang/String;)V",
                                 orderInfo, sign)
        .has_value();
}
