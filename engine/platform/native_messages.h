#pragma once
// Messages from native libraries to named scene objects (an ad library saying a video was
// watched). They may be posted from any thread and are handed to the object's receivers on the
// main thread, between frames, in the order they were posted.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace engine {

// A component that takes native messages: `method` names the handler, `argument` is its text.
class NativeMessageReceiver {
 public:
  virtual ~NativeMessageReceiver() = default;
  virtual void OnNativeMessage(std::string_view method, const std::string& argument) = 0;
};

class NativeMessages {
 public:
  static void Post(std::string objectName, std::string method, std::string argument);
  // Hands every waiting message to the receivers on the active object of that name; a message
  // for a missing object is dropped with a log line. Returns how many were delivered.
  static std::size_t DeliverPending();
  static std::size_t Pending();
};

// Delivers the waiting messages at the start of every frame.
class NativeMessagePump : public EngineSystem {
 public:
  void BeforeUpdate() override { NativeMessages::DeliverPending(); }
};

}  // namespace engine
