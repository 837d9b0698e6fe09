// The desktop has no Java: no class is ever found. The Android build compiles
// engine/platform/android/jni_java_class.cpp in place of this file.
#ifndef __ANDROID__
#include "engine/platform/java_class.h"

namespace engine {

std::unique_ptr<JavaClass> JavaClass::Load(const std::string&) { return nullptr; }

}  // namespace engine
#endif
