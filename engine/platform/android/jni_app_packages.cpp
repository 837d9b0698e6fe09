// The package manager's launch-intent query for AppPackages, through JNI.
#include <SDL.h>
#include <jni.h>

#include <stdexcept>

#include "engine/platform/android/jni_platform.h"
#include "engine/platform/android/jni_strings.h"
#include "engine/platform/app_packages.h"

namespace engine::android {
namespace {

// Tells whether the package has an activity that can be launched. A failing JNI call throws, so
// false is kept for a real answer from the package manager.
bool HasLaunchIntent(const std::string& packageId) {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  // When the frame cannot be pushed there is nothing to pop, so this throws directly instead of
  // going through fail.
  if (!env || env->PushLocalFrame(16) != 0) throw std::runtime_error("no JNI environment");
  // The pending Java exception is cleared before the frame is popped and the C++ exception leaves.
  // As fail always throws, the code after each check can rely on its values.
  auto fail = [env](const char* what) {
    ClearedException(env, what);
    env->PopLocalFrame(nullptr);
    throw std::runtime_error(what);
  };
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!activity) fail("no activity");
  jclass activityClass = env->GetObjectClass(activity);
  jmethodID getPackageManager =
      env->GetMethodID(activityClass, "getPackageManager", "()Landroid/content/pm/PackageManager;");
  if (env->ExceptionCheck() || !getPackageManager) fail("getPackageManager");
  jobject manager = env->CallObjectMethod(activity, getPackageManager);
  if (env->ExceptionCheck() || !manager) fail("getPackageManager");
  jclass managerClass = env->GetObjectClass(manager);
  jmethodID query = env->GetMethodID(managerClass, "getLaunchIntentForPackage",
                                     "(Ljava/lang/String;)Landroid/content/Intent;");
  if (env->ExceptionCheck() || !query) fail("getLaunchIntentForPackage");
  jobject intent = env->CallObjectMethod(manager, query, ToJava(env, packageId));
  if (env->ExceptionCheck()) fail("getLaunchIntentForPackage");
  // A null intent is a regular result: the package is absent or offers nothing to launch. It must
  // be read before the frame drops the reference.
  const bool installed = intent != nullptr;
  env->PopLocalFrame(nullptr);
  return installed;
}

}  // namespace

void InstallPackageQuery() { AppPackages::SetQuery(HasLaunchIntent); }

}  // namespace engine::android
