#pragma once

#include <jni.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// The little of the Java interface that the bridge needs. A call attaches its thread to the Java VM when need be,
// clears whatever Java exception it caused, and reports a missing class or method, or a method that threw, as no
// answer.
namespace jni {

// The library's load hook hands over the VM; without one every call has no answer.
void setJavaVM(JavaVM* vm);
// The current thread's environment, or null without a VM.
JNIEnv* env();

// Deletes a local reference when it goes. A thread that the VM did not start keeps its local references until it
// detaches, so none may be left behind.
template <class Reference>
class Local {
public:
    Local(JNIEnv* env, Reference reference) : m_env(env), m_reference(reference) {}
    Local(Local&& other) noexcept : m_env(other.m_env), m_reference(std::exchange(other.m_reference, nullptr)) {}
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    Local& operator=(Local&&) = delete;
    ~Local() {
        if (m_reference) m_env->DeleteLocalRef(m_reference);
    }

    Reference get() const { return m_reference; }
    // Hands the reference on, as the result of a native function.
    Reference release() { return std::exchange(m_reference, nullptr); }
    explicit operator bool() const { return m_reference != nullptr; }

private:
    JNIEnv* m_env;
    Reference m_reference;
};

// Text is UTF-8 here and UTF-16 in Java. Bytes that are not UTF-8 become U+FFFD on the way.
std::string toString(JNIEnv* env, jstring text);
Local<jstring> newString(JNIEnv* env, std::string_view text);

// Clears a pending exception, which a lookup or a call left; true if there was one.
bool clearException(JNIEnv* env, std::string_view during);

// A class by its path, such as "com/tarvo/jniutil/SysUtil", through the loader of the game's own Java classes.
Local<jclass> findClass(JNIEnv* env, const char* path);

namespace detail {

template <class Result>
using Answer = std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>>;

inline jint toJava(JNIEnv*, int value) {
    return value;
}
inline jboolean toJava(JNIEnv*, bool value) {
    return value ? JNI_TRUE : JNI_FALSE;
}
inline Local<jstring> toJava(JNIEnv* env, std::string_view text) {
    return newString(env, text);
}
// Or a pointer would be taken for a boolean.
inline Local<jstring> toJava(JNIEnv* env, const char* text) {
    return newString(env, text);
}

inline jvalue value(jint number) {
    return {.i = number};
}
inline jvalue value(jboolean truth) {
    return {.z = truth};
}
inline jvalue value(const Local<jstring>& text) {
    return {.l = text.get()};
}

// The call forms of a static method and of an instance method.
template <bool Static>
struct Forms;
template <>
struct Forms<true> {
    using Target = jclass;
    static constexpr auto Void = &JNIEnv::CallStaticVoidMethodA;
    static constexpr auto Boolean = &JNIEnv::CallStaticBooleanMethodA;
    static constexpr auto Int = &JNIEnv::CallStaticIntMethodA;
    static constexpr auto Float = &JNIEnv::CallStaticFloatMethodA;
    static constexpr auto Object = &JNIEnv::CallStaticObjectMethodA;
};
template <>
struct Forms<false> {
    using Target = jobject;
    static constexpr auto Void = &JNIEnv::CallVoidMethodA;
    static constexpr auto Boolean = &JNIEnv::CallBooleanMethodA;
    static constexpr auto Int = &JNIEnv::CallIntMethodA;
    static constexpr auto Float = &JNIEnv::CallFloatMethodA;
    static constexpr auto Object = &JNIEnv::CallObjectMethodA;
};

// Runs the call and turns its result into ours. The result is absent when the method threw.
template <class Result, bool Static, class... Java>
Answer<Result> invoke(JNIEnv* env, typename Forms<Static>::Target target, jmethodID method, const Java&... arguments) {
    using F = Forms<Static>;
    const std::array<jvalue, sizeof...(Java)> values{value(arguments)...};
    const auto call = [&](auto form) { return (env->*form)(target, method, values.data()); };
    Answer<Result> answer;
    if constexpr (std::is_void_v<Result>) {
        call(F::Void);
        answer = true;
    } else if constexpr (std::is_same_v<Result, bool>) {
        answer = call(F::Boolean) == JNI_TRUE;
    } else if constexpr (std::is_same_v<Result, int>) {
        answer = call(F::Int);
    } else if constexpr (std::is_same_v<Result, float>) {
        answer = call(F::Float);
    } else {
        static_assert(std::is_same_v<Result, std::string>);
        const Local<jstring> text(env, static_cast<jstring>(call(F::Object)));
        if (!env->ExceptionCheck() && text) answer = toString(env, text.get());
    }
    if (clearException(env, "a call")) answer.reset();
    return answer;
}

// Looks the method up and calls it, converting the arguments first.
template <class Result, bool Static, class... Arguments>
Answer<Result> lookUpAndCall(JNIEnv* env, typename Forms<Static>::Target target, jclass type, const char* name,
                             const char* signature, const Arguments&... arguments) {
    const jmethodID method =
        Static ? env->GetStaticMethodID(type, name, signature) : env->GetMethodID(type, name, signature);
    if (!method) {
        clearException(env, name);
        return {};
    }
    const auto java = std::make_tuple(toJava(env, arguments)...);
    return std::apply([&](const auto&... each) { return invoke<Result, Static>(env, target, method, each...); }, java);
}

// The one instance that the class's static rtnObject() gives.
Local<jobject> instanceOf(JNIEnv* env, jclass type);

}  // namespace detail

// Calls a static method: callStatic<int>("com/tarvo/jniutil/SysUtil", "getSignalStrength", "()I"). Arguments are ints,
// booleans and texts. A void method answers true when it was called; a null text is no answer.
template <class Result, class... Arguments>
detail::Answer<Result> callStatic(const char* classPath, const char* name, const char* signature,
                                  const Arguments&... arguments) {
    JNIEnv* const env = jni::env();
    if (!env) return {};
    const Local<jclass> type = findClass(env, classPath);
    if (!type) return {};
    return detail::lookUpAndCall<Result, true>(env, type.get(), type.get(), name, signature, arguments...);
}

// Calls a method of the one instance that the class's static rtnObject() gives.
template <class Result, class... Arguments>
detail::Answer<Result> callOnInstance(const char* classPath, const char* name, const char* signature,
                                      const Arguments&... arguments) {
    JNIEnv* const env = jni::env();
    if (!env) return {};
    const Local<jclass> type = findClass(env, classPath);
    if (!type) return {};
    const Local<jobject> instance = detail::instanceOf(env, type.get());
    if (!instance) return {};
    const Local<jclass> instanceType(env, env->GetObjectClass(instance.get()));
    return detail::lookUpAndCall<Result, false>(env, instance.get(), instanceType.get(), name, signature, arguments...);
}

}  // namespace jni
