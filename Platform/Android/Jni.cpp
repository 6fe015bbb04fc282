#include "Platform/Android/Jni.h"

#include <algorithm>
#include <atomic>

#include "Engine/Core/Log.h"

namespace jni {
namespace {

std::atomic<JavaVM*> theVM{nullptr};

// The loader of the game's Java classes. A thread that native code started finds only the system's classes with
// FindClass, so the load hook keeps the loader that knows ours.
jobject classLoader = nullptr;
jmethodID loadClass = nullptr;

// Detaches a thread that this side attached, when the thread ends.
struct Attachment {
    ~Attachment() {
        if (attached) theVM.load()->DetachCurrentThread();
    }
    bool attached = false;
};

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of UTF-8 text, or U+FFFD for a byte that does not start a well-formed sequence.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4) return kReplacement;
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return kReplacement;
        point = point << 6 | (byte(at++) & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < kShortest[length] || point > 0x10FFFF || surrogate ? kReplacement : point;
}

void appendUtf8(std::string& text, char32_t point) {
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | point >> 6);
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | point >> 12);
        text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | point >> 18);
        text += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Keeps the loader of the class that the Java side loads first.
void keepClassLoader(JNIEnv* env) {
    const Local<jclass> anchor(env, env->FindClass("com/tarvo/jniutil/PlatformFunction"));
    if (clearException(env, "finding the game's classes") || !anchor) return;
    const Local<jclass> classType(env, env->GetObjectClass(anchor.get()));
    const jmethodID getClassLoader = env->GetMethodID(classType.get(), "getClassLoader", "()Ljava/lang/ClassLoader;");
    const Local<jobject> loader(env, env->CallObjectMethod(anchor.get(), getClassLoader));
    if (clearException(env, "finding the class loader") || !loader) return;
    const Local<jclass> loaderType(env, env->GetObjectClass(loader.get()));
    loadClass = env->GetMethodID(loaderType.get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (!clearException(env, "finding loadClass")) classLoader = env->NewGlobalRef(loader.get());
}

}  // namespace

void setJavaVM(JavaVM* vm) {
    theVM = vm;
    if (JNIEnv* const current = env(); current && !classLoader) keepClassLoader(current);
}

JNIEnv* env() {
    JavaVM* const vm = theVM;
    if (!vm) return nullptr;
    void* found = nullptr;
    if (vm->GetEnv(&found, JNI_VERSION_1_4) == JNI_OK) return static_cast<JNIEnv*>(found);
    static thread_local Attachment attachment;
    if (vm->AttachCurrentThread(&found, nullptr) != JNI_OK) return nullptr;
    attachment.attached = true;
    return static_cast<JNIEnv*>(found);
}

std::string toString(JNIEnv* env, jstring text) {
    std::string utf8;
    if (!text) return utf8;
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) return utf8;
    for (jsize i = 0; i < length; ++i) {
        char32_t point = units[i];
        if (point >= 0xD800 && point <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (point >= 0xD800 && point <= 0xDFFF) {
            point = kReplacement;
        }
        appendUtf8(utf8, point);
    }
    env->ReleaseStringChars(text, units);
    return utf8;
}

Local<jstring> newString(JNIEnv* env, std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t point = nextCodePoint(text, at);
        if (point < 0x10000) {
            units += static_cast<char16_t>(point);
        } else {
            units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    Local<jstring> string(
        env, env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    clearException(env, "making a string");
    return string;
}

bool clearException(JNIEnv* env, std::string_view during) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    engine::log("Java bridge >>> an exception during %s", during);
    return true;
}

Local<jclass> findClass(JNIEnv* env, const char* path) {
    if (!classLoader) {
        Local<jclass> found(env, env->FindClass(path));
        clearException(env, path);
        return found;
    }
    std::string dotted = path;
    std::ranges::replace(dotted, '/', '.');
    const Local<jstring> name = newString(env, dotted);
    Local<jclass> found(env, static_cast<jclass>(env->CallObjectMethod(classLoader, loadClass, name.get())));
    if (clearException(env, path)) return {env, nullptr};
    return found;
}

namespace detail {

Local<jobject> instanceOf(JNIEnv* env, jclass type) {
    const jmethodID rtnObject = env->GetStaticMethodID(type, "rtnObject", "()Ljava/lang/Object;");
    if (!rtnObject) {
        clearException(env, "rtnObject");
        return {env, nullptr};
    }
    Local<jobject> instance(env, env->CallStaticObjectMethod(type, rtnObject));
    if (clearException(env, "rtnObject")) return {env, nullptr};
    return instance;
}

}  // namespace detail

}  // namespace jni
