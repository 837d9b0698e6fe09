#pragma once
// Text across JNI. The game's strings are UTF-8 from anywhere (a library's JSON, a unit
// identifier); JNI's own "UTF" calls take modified UTF-8 and abort on bad input, so text goes
// through UTF-16, with broken sequences replaced.
#include <jni.h>

#include <string>

namespace engine::android {

jstring ToJava(JNIEnv* env, const std::string& utf8);
std::string FromJava(JNIEnv* env, jstring text);
// True (after logging and clearing it) when the last call left a Java exception.
bool ClearedException(JNIEnv* env, const std::string& what);

}  // namespace engine::android
