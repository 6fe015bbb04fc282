#pragma once

#include <jni.h>

#include <string>

// Calls on the one instance that a class's static rtnObject() gives, by what they pass and return. Each is false when a
// method is missing, it threw, or a text it gave is null or empty.
bool JNI_CallVoidMethodReturnString(const char* classPath, const char* method, std::string& out);
bool JNI_CallStringMethodReturnString(const char* classPath, const char* method, const char* argument,
                                      std::string& out);
bool JNI_CallVoidMethodReturnBoolean(const char* classPath, const char* method, bool& out);
bool JNI_CallVoidMethodReturnInt(const char* classPath, const char* method, int& out);
bool JNI_CallVoidMethodReturnVoid(const char* classPath, const char* method);
// Hands the text to a method "(Ljava/lang/String;)Z" and tells whether it was there; `out` stays as it was.
bool JNI_CallStringMethodReturnBoolean(const char* classPath, const char* method, const char* argument,
                                       std::string& out);

// Read or write a named field of a Java object; false when it has no such field. A getter logs the name and the value.
bool JNI_GetStringField(jobject object, const char* field, std::string& out);
bool JNI_GetIntField(jobject object, const char* field, int& out);
bool JNI_GetLongField(jobject object, const char* field, long long& out);
bool JNI_SetStringField(jobject object, const char* field, const std::string& value);
bool JNI_SetIntField(jobject object, const char* field, int value);
bool JNI_SetLongField(jobject object, const char* field, long long value);
bool JNI_SetFloatField(jobject object, const char* field, float value);
