#include "Platform/Android/JniCalls.h"

#include "Engine/Core/Log.h"
#include "Platform/Android/Jni.h"

namespace {

constexpr auto kText = "()Ljava/lang/String;";

bool takeText(std::optional<std::string> answer, std::string& out) {
    if (!answer || answer->empty()) return false;
    out = std::move(*answer);
    return true;
}

// The field's id in the object's class, or null with the lookup's exception cleared.
jfieldID fieldOf(JNIEnv* env, jobject object, const char* field, const char* signature) {
    if (!env || !object) return nullptr;
    const jni::Local<jclass> type(env, env->GetObjectClass(object));
    const jfieldID id = env->GetFieldID(type.get(), field, signature);
    if (!id) jni::clearException(env, field);
    return id;
}

}  // namespace

bool JNI_CallVoidMethodReturnString(const char* classPath, const char* method, std::string& out) {
    return takeText(jni::callOnInstance<std::string>(classPath, method, kText), out);
}

bool JNI_CallStringMethodReturnString(const char* classPath, const char* method, const char* argument,
                                      std::string& out) {
    return takeText(jni::callOnInstance<std::string>(classPath, method, "(Ljava/lang/String;)Ljava/lang/String;",
                                                     std::string_view(argument)),
                    out);
}

bool JNI_CallVoidMethodReturnBoolean(const char* classPath, const char* method, bool& out) {
    const auto answer = jni::callOnInstance<bool>(classPath, method, "()Z");
    if (answer) out = *answer;
    return answer.has_value();
}

bool JNI_CallVoidMethodReturnInt(const char* classPath, const char* method, int& out) {
    const auto answer = jni::callOnInstance<int>(classPath, method, "()I");
    if (answer) out = *answer;
    return answer.has_value();
}

bool JNI_CallVoidMethodReturnVoid(const char* classPath, const char* method) {
    return jni::callOnInstance<void>(classPath, method, "()V").has_value();
}

bool JNI_CallStringMethodReturnBoolean(const char* classPath, const char* method, const char* argument, std::string&) {
    return jni::callOnInstance<bool>(classPath, method, "(Ljava/lang/String;)Z", std::string_view(argument))
        .has_value();
}

bool JNI_GetStringField(jobject object, const char* field, std::string& out) {
    JNIEnv* const env = jni::env();
    const jfieldID id = fieldOf(env, object, field, "Ljava/lang/String;");
    if (!id) return false;
    const jni::Local<jstring> text(env, static_cast<jstring>(env->GetObjectField(object, id)));
    out = jni::toString(env, text.get());
    engine::log("%s:%s", field, out);
    return true;
}

bool JNI_GetIntField(jobject object, const char* field, int& out) {
    JNIEnv* const env = jni::env();
    const jfieldID id = fieldOf(env, object, field, "I");
    if (!id) return false;
    out = env->GetIntField(object, id);
    engine::log("%s:%d", field, out);
    return true;
}

bool JNI_GetLongField(jobject object, const char* field, long long& out) {
    JNIEnv* const env = jni::env();
    const jfieldID id = fieldOf(env, object, field, "J");
    if (!id) return false;
    out = env->GetLongField(object, id);
    engine::log("%s:%d", field, out);
    return true;
}

bool JNI_SetStringField(jobject object, const char* field, const std::string& value) {
    JNIEnv* const env = jni::env();
    const jfieldID id = fieldOf(env, object, field, "Ljava/lang/String;");
    if (!id) return false;
    env->SetObjectField(object, id, jni::newString(env, value).get());
    return true;
}

bool JNI_SetIntField(jobject object, const char* field, int value) {
    JNIEnv* const env = jni::env();
    const jfieldID id = fieldOf(env, object, field, "I");
    if (id) env->SetIntField(object, id, value);
    return id != nullptr;
}

bool JNI_SetLongField(jobject object, const char* field, long long value) {
    JNIEnv* const env = jni::env();
    const jfieldID id = fieldOf(env, object, field, "J");
    if (id) env->SetLongField(object, id, value);
    return id != nullptr;
}

bool JNI_SetFloatField(jobject object, const char* field, float value) {
    JNIEnv* const env = jni::env();
    const jfieldID id = fieldOf(env, object, field, "F");
    if (id) env->SetFloatField(object, id, value);
    return id != nullptr;
}
