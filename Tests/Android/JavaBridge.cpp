/*
 * Starts the Java VM that the Android tests share, and puts a host through its calls while
 * standard output is captured. The VM must be running before askEverythingOf is called, and it is
 * the checking option given at its start that makes leaked references appear in the captured text.
 */
#include "Tests/Android/JavaBridge.h"

#include <cstdlib>

JavaVM* startJava() {
    // The static runs the start once, whichever thread comes first. A failure is kept as well:
    // later calls get the same null without another try.
    static JavaVM* const vm = [] {
        const char* classes = std::getenv("ZOZI_JAVA_CLASSES");
        std::string classPath = std::string("-Djava.class.path=") + (classes ? classes : "");
        // -Xrs leaves this program's signals alone; -Xcheck:jni makes misuse of the interface fatal.
        std::string checks = "-Xcheck:jni", ownSignals = "-Xrs";
        // The options point into the three strings, which therefore have to live until the VM has
        // been created.
        JavaVMOption options[] = {{classPath.data(), nullptr}, {checks.data(), nullptr}, {ownSignals.data(), nullptr}};
        JavaVMInitArgs arguments{.version = JNI_VERSION_1_8,
                                 .nOptions = std::size(options),
                                 .options = options,
                                 .ignoreUnrecognized = JNI_FALSE};
        JavaVM* created = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&created, &env, &arguments) != JNI_OK) return static_cast<JavaVM*>(nullptr);
        auto* const java = static_cast<JNIEnv*>(env);
        const jclass probe = java->FindClass("zozi/bridge/Probe");
        if (!probe) return static_cast<JavaVM*>(nullptr);
        java->CallStaticVoidMethod(probe, java->GetStaticMethodID(probe, "load", "()V"));
        // The result is read before the exception is cleared, since clearing it would make a
        // failed load look like a good one.
        const bool loaded = !java->ExceptionCheck();
        java->ExceptionClear();
        java->DeleteLocalRef(probe);
        return loaded ? created : nullptr;
    }();
    return vm;
}

std::string askEverythingOf(AndroidHost& host, int times) {
    // Takes over the process's standard output, so the VM's own messages are caught too. Captures
    // cannot overlap, so two threads must not run this at once.
    testing::internal::CaptureStdout();
    for (int round = 0; round < times; ++round) {
        host.openURL("https://example.com");
        host.copyText("文字");
        host.sharePage(SocialPlatform::QQ_FRIEND, SocialPageCategory::Common, "a", "b", "https://c", {});
        host.shareImage(SocialPlatform::QQ_FRIEND, "/data/a.jpg", {});
        host.getBatteryLevel();
        host.canOpenApplication("com.example.installed");
        host.getNetType();
        host.getSignalStrength();
        host.getMobileID();
        // Relies on the DeviceText values running from 0 to BuildManufacturer without a gap; one
        // added after it would not be asked.
        for (int which = 0; which <= static_cast<int>(DeviceText::BuildManufacturer); ++which) {
            host.getDeviceText(static_cast<DeviceText>(which));
        }
        host.getVersionCode();
        host.getApplicationMetaData("CHANNEL");
        host.showUrl("https://example.com");
        host.isNetworkConnected();
        jni::callStatic<std::string>("com/tarvo/jniutil/PlatformFunction", "getChannelType", "()Ljava/lang/String;");
    }
    return testing::internal::GetCapturedStdout();
}
