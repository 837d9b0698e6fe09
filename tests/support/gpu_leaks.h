#pragma once
// The GL driver and D-Bus keep a few allocations until exit, in libraries already unloaded
// when LeakSanitizer looks, so no suppression can name them. Tests that open a GL context
// call this first: what they allocate from then on is not counted as a leak; every other
// sanitizer check stays on.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace testing_support {

inline void IgnoreLeaksOfTheGraphicsDriver() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();
#endif
}

}  // namespace testing_support
