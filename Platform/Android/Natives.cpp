// The native functions that the Java side calls, by the names that the Java VM derives from their classes and methods.

#include "App/Config/Constants.h"
#include "App/Config/Deployment.h"
#include "App/Util/Links.h"
#include "Platform/Android/AndroidHost.h"
#include "Platform/Android/Jni.h"

namespace {

jstring javaText(JNIEnv* env, std::string_view text) {
    return jni::newString(env, text).release();
}

const config::Deployment& settings() {
    return config::deployment();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

// The same when the library is linked into the program that starts the Java VM; such a library must ask for 1.8.
JNIEXPORT jint JNI_OnLoad_zozi_android(JavaVM* vm, void*) {
    jni::setJavaVM(vm);
    return JNI_VERSION_1_8;
}

JNIEXPORT void JNICALL Java_com_tarvo_jniutil_PlatformFunction_onFinish(JNIEnv*, jclass, jboolean success) {
    AndroidHost::reportShareFinished(success != JNI_FALSE);
}

JNIEXPORT jstring JNICALL Java_com_tarvo_jniutil_PlatformFunction_getFeedbackUserId(JNIEnv* env, jclass) {
    return javaText(env, AndroidHost::feedbackUserId());
}

JNIEXPORT jstring JNICALL Java_com_tarvo_jniutil_PlatformFunction_getChannelType(JNIEnv* env, jclass) {
    return javaText(env, CHANNEL_TYPE);
}

JNIEXPORT jstring JNICALL Java_com_tarvo_jniutil_PlatformFunction_getUmengAppKey(JNIEnv* env, jclass) {
    return javaText(env, settings().umengAppKey);
}

JNIEXPORT jstring JNICALL Java_com_tarvo_jniutil_PlatformFunction_getWXAppId(JNIEnv* env, jclass) {
    return javaText(env, settings().wxAppId);
}

JNIEXPORT jstring JNICALL Java_com_tarvo_jniutil_PlatformFunction_getWXAppSecret(JNIEnv* env, jclass) {
    return javaText(env, settings().wxAppSecret);
}

JNIEXPORT jstring JNICALL Java_com_tarvo_jniutil_PlatformFunction_getQQAppId(JNIEnv* env, jclass) {
    return javaText(env, settings().qqAppId);
}

JNIEXPORT jstring JNICALL Java_com_tarvo_jniutil_PlatformFunction_getQQAppKey(JNIEnv* env, jclass) {
    return javaText(env, settings().qqAppKey);
}

JNIEXPORT jstring JNICALL Java_com_tarvo_jniutil_PlatformFunction_getSinaAppId(JNIEnv* env, jclass) {
    return javaText(env, settings().sinaAppId);
}

JNIEXPORT jstring JNICALL Java_com_tarvo_jniutil_PlatformFunction_getSinaAppSecret(JNIEnv* env, jclass) {
    return javaText(env, settings().sinaAppSecret);
}

JNIEXPORT jstring JNICALL Java_com_tarvo_jniutil_PlatformFunction_getDefaultRedirectLink(JNIEnv* env, jclass) {
    return javaText(env, version::getDefaultRedirectLink());
}

JNIEXPORT jstring JNICALL Java_com_tarvo_jniutil_CheckUpdate_getClientVersion(JNIEnv* env, jclass) {
    return javaText(env, CLIENT_VERSION);
}

JNIEXPORT void JNICALL Java_com_tarvo_update_AppUpdateUtil_onNativeCheckUpdateBegan(JNIEnv*, jclass) {
    AndroidHost::reportUpdateCheckBegan();
}

JNIEXPORT void JNICALL Java_com_tarvo_update_AppUpdateUtil_onNativeCheckUpdateResultWithoutUpdate(JNIEnv*, jclass) {
    AndroidHost::reportNoUpdate();
}

JNIEXPORT void JNICALL Java_com_tarvo_update_AppUpdateUtil_onNativeCheckUpdateResultWithUpdate(JNIEnv* env, jclass,
                                                                                               jstring description,
                                                                                               jstring version,
                                                                                               jstring link) {
    AndroidHost::reportUpdate({.description = jni::toString(env, description),
                               .version = jni::toString(env, version),
                               .link = jni::toString(env, link)});
}

JNIEXPORT void JNICALL Java_com_tarvo_sdk_ali_AliSdkUtil_onPayComplete(JNIEnv*, jclass) {
    AndroidHost::reportPaymentEnded(AndroidHost::PaymentKit::Alipay);
}

JNIEXPORT void JNICALL Java_com_tarvo_sdk_wechat_WeChatSdkUtil_onPayComplete(JNIEnv*, jclass) {
    AndroidHost::reportPaymentEnded(AndroidHost::PaymentKit::WeChat);
}

}  // extern "C"
