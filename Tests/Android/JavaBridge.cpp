#include "Tests/Android/JavaBridge.h"

#include <cstdlib>

JavaVM* startJava() {
    static JavaVM* const vm = [] {
        const char* classes = std::getenv("ZOZI_JAVA_CLASSES");
        std::string classPath = std::string("-Djava.class.path=") + (classes ? classes : "");
        // -Xrs leaves this program's signals alone; -Xcheck:jni makes misuse of the interface fatal.
        std::string checks = "-Xcheck:jni", ownSignals = "-Xrs";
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
        const bool loaded = !java->ExceptionCheck();
        java->ExceptionClear();
        java->DeleteLocalRef(probe);
        return loaded ? created : nullptr;
    }();
    return vm;
}
