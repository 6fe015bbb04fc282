#include "Platform/Android/AppUpdatePlatformAndroid.h"

#include "Platform/Android/Jni.h"

bool AppUpdatePlatformAndroid::doCheckUpdate() {
    return jni::callStatic<void>("com/tarvo/update/AppUpdateUtil", "doCheckUpdate", "()V").has_value();
}
