// Java classes of the device through JNI, on the thread SDL's activity runs the game on.
#include <SDL.h>
#include <jni.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/android/jni_strings.h"
#include "engine/platform/app_packages.h"
#include "engine/platform/java_class.h"

namespace engine {
namespace {

using android::ClearedException;
using android::ToJava;

// Asked for at each use and not stored, because a JNIEnv is valid only on its own thread.
JNIEnv* Env() { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }

// The local references one call makes, all dropped when it ends.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, jint capacity) : env_(env) { env_->PushLocalFrame(capacity); }
  // Popping with null carries no reference out, so an object that must outlive the frame needs a
  // global reference, as Load makes.
  ~LocalFrame() { env_->PopLocalFrame(nullptr); }

 private:
  JNIEnv* env_;
};

// Calls static methods of one Java class. It owns the global reference it is given, which keeps
// the class usable after the frame in Load has ended.
class JniJavaClass : public JavaClass {
 public:
  JniJavaClass(jclass global, std::string name) : class_(global), name_(std::move(name)) {}
  ~JniJavaClass() override {
    if (JNIEnv* env = Env()) env->DeleteGlobalRef(class_);
  }

  // Derives the JNI signature from the types of the arguments, looks the method up by it and calls
  // it. A missing method is logged, and an exception from Java is cleared, so neither reaches the
  // caller.
  void CallVoid(const std::string& method, const std::vector<JavaArgument>& args) override {
    JNIEnv* env = Env();
    if (!env) return;
    // An argument needs at most one local reference, for its string or the activity; the 8 leave
    // room for the rest of the call.
    LocalFrame frame(env, static_cast<jint>(8 + args.size()));
    std::vector<jvalue> values;
    bool wantsActivity = false;
    std::string parameters;
    for (const JavaArgument& a : args) {
      jvalue v{};
      if (const auto* text = std::get_if<std::string>(&a)) {
        parameters += "Ljava/lang/String;";
        v.l = ToJava(env, *text);
      } else if (const auto* number = std::get_if<int32_t>(&a)) {
        parameters += "I";
        v.i = *number;
      } else {
        parameters += "%";  // the activity's type, filled in below
        v.l = static_cast<jobject>(SDL_AndroidGetActivity());
        wantsActivity = true;
      }
      values.push_back(v);
    }
    jmethodID id = nullptr;
    // A library may declare the activity as an Activity or as a Context.
    for (const char* activityType : {"Landroid/app/Activity;", "Landroid/content/Context;"}) {
      // A string, a number and the activity give the parameters "Ljava/lang/String;I%". The first
      // pass looks for (Ljava/lang/String;ILandroid/app/Activity;)V, the second for the same with
      // Context in the last place.
      std::string signature = "(" + parameters + ")V";
      for (size_t at = signature.find('%'); at != std::string::npos; at = signature.find('%'))
        signature.replace(at, 1, activityType);
      id = env->GetStaticMethodID(class_, method.c_str(), signature.c_str());
      // A failed lookup leaves a Java exception pending, which has to be cleared before the next
      // lookup may be made.
      if (ClearedException(env, name_ + "." + method + " lookup")) id = nullptr;
      // Without an activity among the arguments both passes would build the same signature, so one
      // is enough.
      if (id || !wantsActivity) break;
    }
    if (!id) {
      Log::Warn("the bridge class has no method ", method);
      return;
    }
    env->CallStaticVoidMethodA(class_, id, values.data());
    ClearedException(env, name_ + "." + method);
  }

  // False also stands for a missing environment, a missing method or a Java exception; the caller
  // cannot tell these from a method that returned false.
  bool CallBoolean(const std::string& method) override {
    JNIEnv* env = Env();
    if (!env) return false;
    jmethodID id = env->GetStaticMethodID(class_, method.c_str(), "()Z");
    if (ClearedException(env, name_ + "." + method + " lookup") || !id) return false;
    jboolean result = env->CallStaticBooleanMethod(class_, id);
    if (ClearedException(env, name_ + "." + method)) return false;
    return result == JNI_TRUE;
  }

 private:
  jclass class_;
  std::string name_;
};

}  // namespace

// Returns null when a step of the lookup fails, with the Java exception cleared, so the caller
// must check the result before using it.
std::unique_ptr<JavaClass> JavaClass::Load(const std::string& className) {
  // A class name has a package identifier's shape; nothing else is handed to the class loader.
  if (!AppPackages::IsPackageIdentifier(className)) return nullptr;
  JNIEnv* env = Env();
  if (!env) return nullptr;
  LocalFrame frame(env, 16);
  // The app's own class loader: FindClass on a native thread sees only the system's classes.
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!activity) return nullptr;
  jclass activityClass = env->GetObjectClass(activity);
  jmethodID getLoader =
      env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  if (ClearedException(env, "getClassLoader") || !getLoader) return nullptr;
  jobject loader = env->CallObjectMethod(activity, getLoader);
  if (ClearedException(env, "getClassLoader") || !loader) return nullptr;
  jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  jmethodID loadClass =
      env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  if (ClearedException(env, "loadClass") || !loadClass) return nullptr;
  // loadClass takes the name with dots, as in com.example.Bridge, unlike FindClass, which wants
  // slashes.
  jobject found = env->CallObjectMethod(loader, loadClass, ToJava(env, className));
  if (ClearedException(env, "loadClass " + className) || !found) return nullptr;
  // The class found is a local reference that ends with the frame. The global one made here passes
  // to JniJavaClass, whose destructor deletes it.
  auto global = static_cast<jclass>(env->NewGlobalRef(found));
  return std::make_unique<JniJavaClass>(global, className);
}

}  // namespace engine
