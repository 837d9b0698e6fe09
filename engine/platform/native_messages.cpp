/*
 * Holds messages in one mutex-guarded queue until the main thread drains it. Post appends from any
 * thread; DeliverPending takes the whole queue at once, then looks up each target by name and
 * calls its receivers.
 */
#include "engine/platform/native_messages.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct Message {
  std::string objectName;
  std::string method;
  std::string argument;
};

// A function-local static is built on first use, under the language's own thread guard, so a very
// early Post finds it ready.
std::mutex& QueueMutex() {
  static std::mutex mutex;
  return mutex;
}

std::deque<Message>& Queue() {
  static std::deque<Message> queue;
  return queue;
}

}  // namespace

void NativeMessages::Post(std::string objectName, std::string method, std::string argument) {
  std::lock_guard lock(QueueMutex());
  Queue().push_back({std::move(objectName), std::move(method), std::move(argument)});
}

std::size_t NativeMessages::Pending() {
  std::lock_guard lock(QueueMutex());
  return Queue().size();
}

std::size_t NativeMessages::DeliverPending() {
  std::deque<Message> batch;
  {
    std::lock_guard lock(QueueMutex());
    // Swapping under the lock and delivering outside it lets a receiver call Post without
    // deadlock; what it posts waits for the next call.
    batch.swap(Queue());
  }
  std::size_t delivered = 0;
  for (const Message& message : batch) {
    GameObject* target = GameObject::Find(message.objectName);
    if (!target) {
      Log::Warn("native message ", message.method, " for missing object ", message.objectName,
                " dropped");
      continue;
    }
    for (Component* component : target->GetComponents<Component>()) {
      if (auto* receiver = dynamic_cast<NativeMessageReceiver*>(component)) {
        receiver->OnNativeMessage(message.method, message.argument);
        // Counts receiver calls, not messages: one message to an object with two receivers adds 2,
        // and with none adds 0.
        ++delivered;
      }
    }
  }
  return delivered;
}

}  // namespace engine
