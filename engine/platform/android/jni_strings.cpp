/*
 * Converts text between UTF-8 and Java's UTF-16 by way of single code points. ToJava decodes with
 * NextCodePoint and splits large code points into surrogate pairs; FromJava joins the pairs again
 * and encodes with AppendUtf8. Both directions put kReplacement where they find malformed input,
 * so bad text is replaced rather than refused. ClearedException is separate: it turns a pending
 * Java exception into a log line and a return value.
 */
#include "engine/platform/android/jni_strings.h"

#include <vector>

#include "engine/core/log.h"

namespace engine::android {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of `s` from `i`, moving `i` past it; a broken sequence is one
// replacement character.
char32_t NextCodePoint(const std::string& s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i++);
  if (c < 0x80) return c;
  int more = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
  if (more < 0) return kReplacement;
  // The mask keeps the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F is 3, and the loop makes
  // (3 << 6) | 0x29 = 0xE9.
  char32_t cp = c & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    // The offending byte is not consumed, so decoding resumes at it: C3 41 gives a replacement and
    // then 'A'.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return kReplacement;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

jstring ToJava(JNIEnv* env, const std::string& utf8) {
  std::vector<jchar> units;
  units.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, i);
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, whose top ten bits give 0xD83D and low ten bits 0xDE00.
      cp -= 0x10000;
      units.push_back(static_cast<jchar>(0xD800 | (cp >> 10)));
      units.push_back(static_cast<jchar>(0xDC00 | (cp & 0x3FF)));
    } else {
      units.push_back(static_cast<jchar>(cp));
    }
  }
  return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string FromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  const jchar* units = env->GetStringChars(text, nullptr);
  if (!units) return {};
  std::string out;
  out.reserve(static_cast<size_t>(length));
  for (jsize i = 0; i < length; ++i) {
    char32_t cp = units[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      // The ++i also consumes the low surrogate, so the loop does not see it again as a lone one.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    AppendUtf8(out, cp);
  }
  env->ReleaseStringChars(text, units);
  return out;
}

bool ClearedException(JNIEnv* env, const std::string& what) {
  if (!env->ExceptionCheck()) return false;
  // Cleared before anything else, since few JNI calls are allowed while an exception is pending.
  env->ExceptionClear();
  Log::Warn("Java call ", what, " failed with an exception");
  return true;
}

}  // namespace engine::android
