/*
 * Runs curl's global set-up once; call_once makes concurrent callers wait for it.
 */
#include "engine/net/net_library.h"

#include <curl/curl.h>

#include <mutex>

namespace engine::net {

void InitNetLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace engine::net
