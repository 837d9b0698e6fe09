// The channel the device's libraries answer the game through: the Java class
// org.overtake.game.NativeMessages declares
//   public static native void post(String object, String method, String argument);
// and every call lands in NativeMessages, to be delivered on the game's main thread between
// frames. It may be called from any Java thread.
#include <jni.h>

#include "engine/platform/android/jni_strings.h"
#include "engine/platform/native_messages.h"

extern "C" JNIEXPORT void JNICALL Java_org_overtake_game_NativeMessages_post(JNIEnv* env, jclass,
                                                                             jstring object,
                                                                             jstring method,
                                                                             jstring argument) {
  using engine::android::FromJava;
  engine::NativeMessages::Post(FromJava(env, object), FromJava(env, method),
                               FromJava(env, argument));
}
