/*
 * Writes and reads date-and-time text by walking one pattern per culture, so both directions share
 * the same field order and separators. Tokenize splits the pattern; FormatDateTime prints each
 * token, and ParseDateTime consumes the input token by token and leaves the final range check to
 * DateTime::FromParts. The cultures sit in one static table, and the current one is an atomic
 * pointer into it that SetCurrent swaps. FromEnvironment and FromLocaleName only look a culture
 * up; making it current takes a SetCurrent call.
 */
#include "engine/platform/culture.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/platform/text_spaces.h"

namespace engine {
namespace {

using text_spaces::kNarrowNoBreakSpace;
using text_spaces::kNoBreakSpace;
using text_spaces::SkipLeadingSpaces;  // .NET skips any of these between fields
using text_spaces::SpaceLength;
using text_spaces::TrimTrailingSpaces;

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds ASCII letters only; other bytes have to match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

bool SameCultureName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] == '_' ? '-' : AsciiLower(a[i]);
    const char y = b[i] == '_' ? '-' : AsciiLower(b[i]);
    if (x != y) {
      return false;
    }
  }
  return true;
}

// A date-time pattern is runs of field letters (yyyy, MM, d, HH, h, mm, ss, tt) and literal
// characters between them.
struct Token {
  char letter = 0;  // 0 for a literal
  int count = 0;
  char literal = 0;
};

bool IsFieldLetter(char c) {
  return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' ||
         c == 't';
}

// Groups equal field letters into one token and makes each other character its own literal:
// "M/d/yyyy" becomes M count 1, '/', d count 1, '/', y count 4.
std::vector<Token> Tokenize(std::string_view pattern) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (!IsFieldLetter(c)) {
      tokens.push_back({0, 0, c});
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < pattern.size() && pattern[end] == c) {
      ++end;
    }
    tokens.push_back({c, static_cast<int>(end - i), 0});
    i = end;
  }
  return tokens;
}

// The width is a minimum, not a limit: 5 in width 2 gives "05", 12 in width 1 gives "12".
void AppendNumber(std::string& out, int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  out += text;
}

// Reads min..max decimal digits from the front of text.
std::optional<int> ReadDigits(std::string_view& text, int min_digits, int max_digits) {
  int value = 0;
  int count = 0;
  // Stopping at max_digits leaves a further digit in text, where the next literal or the caller's
  // final check for leftovers refuses it; the small limit also keeps value from overflowing.
  while (count < max_digits && count < static_cast<int>(text.size()) && text[count] >= '0' &&
         text[count] <= '9') {
    value = value * 10 + (text[count] - '0');
    ++count;
  }
  if (count < min_digits) {
    return std::nullopt;
  }
  text.remove_prefix(static_cast<std::size_t>(count));
  return value;
}

// Holds a pointer into the static table of All(), so a reference handed out by Current() stays
// valid after a later SetCurrent.
std::atomic<const Culture*>& CurrentSlot() {
  static std::atomic<const Culture*> slot{&Culture::Default()};
  return slot;
}

}  // namespace

std::span<const Culture> Culture::All() {
  // Default() takes the first entry, so en-US has to stay at the front.
  static constexpr Culture kCultures[] = {
      {"en-US", "M/d/yyyy h:mm:ss tt", {".", ","}, "AM", "PM"},
      {"en-GB", "dd/MM/yyyy HH:mm:ss", {".", ","}},
      {"de-DE", "dd.MM.yyyy HH:mm:ss", {",", "."}},
      {"fr-FR", "dd/MM/yyyy HH:mm:ss", {",", kNarrowNoBreakSpace}},
      {"ru-RU", "dd.MM.yyyy HH:mm:ss", {",", kNoBreakSpace}},
      {"ja-JP", "yyyy/MM/dd H:mm:ss", {".", ","}},
      {"it-IT", "dd/MM/yyyy HH:mm:ss", {",", "."}},
      {"pt-BR", "dd/MM/yyyy HH:mm:ss", {",", "."}},
  };
  return kCultures;
}

const Culture& Culture::Default() { return All().front(); }

const Culture* Culture::Find(std::string_view name) {
  for (const Culture& culture : All()) {
    if (SameCultureName(culture.name_, name)) {
      return &culture;
    }
  }
  return nullptr;
}

const Culture& Culture::Current() { return *CurrentSlot().load(std::memory_order_acquire); }

bool Culture::SetCurrent(std::string_view name) {
  const Culture* culture = Find(name);
  if (culture == nullptr) {
    return false;
  }
  CurrentSlot().store(culture, std::memory_order_release);
  return true;
}

const Culture& Culture::FromLocaleName(std::string_view locale) {
  // "language_TERRITORY.codeset@modifier": only language and territory name a culture.
  locale = locale.substr(0, locale.find_first_of(".@"));
  // "de_DE.UTF-8" arrives here as "de_DE" and matches "de-DE"; "C.UTF-8" arrives as "C".
  if (locale.empty() || locale == "C" || locale == "POSIX") {
    return Default();
  }
  const Culture* culture = Find(locale);
  return culture != nullptr ? *culture : Default();
}

const Culture& Culture::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      // The first non-empty variable decides even if its name is unknown: the result is then
      // Default(), not a look at the next variable.
      return FromLocaleName(value);
    }
  }
  return Default();
}

std::string Culture::FormatDateTime(const DateTime& value) const {
  std::string out;
  for (const Token& token : Tokenize(pattern_)) {
    const int width = token.count >= 2 ? 2 : 1;
    switch (token.letter) {
      case 0:
        out += token.literal;
        break;
      case 'y':
        // Four digits whatever the token's count, because ParseDateTime demands exactly four: year
        // 7 is written "0007".
        AppendNumber(out, value.Year(), 4);
        break;
      case 'M':
        AppendNumber(out, value.Month(), width);
        break;
      case 'd':
        AppendNumber(out, value.Day(), width);
        break;
      case 'H':
        AppendNumber(out, value.Hour(), width);
        break;
      case 'h':
        // Hours 0 and 12 both show as 12; 13 shows as 1.
        AppendNumber(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, width);
        break;
      case 'm':
        AppendNumber(out, value.Minute(), width);
        break;
      case 's':
        AppendNumber(out, value.Second(), width);
        break;
      case 't':
        out += value.Hour() < 12 ? am_ : pm_;
        break;
    }
  }
  return out;
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const {
  text = TrimTrailingSpaces(SkipLeadingSpaces(text));
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool twelve_hour = false;
  std::optional<bool> afternoon;
  for (const Token& token : Tokenize(pattern_)) {
    if (token.letter == 0) {
      if (token.literal == ' ') {
        // A pattern space needs at least one space of an accepted kind; extra ones are skipped
        // with it.
        if (SpaceLength(text) == 0) {
          return std::nullopt;
        }
        text = SkipLeadingSpaces(text);
      } else if (text.starts_with(token.literal)) {
        text.remove_prefix(1);
      } else {
        return std::nullopt;
      }
      continue;
    }
    if (token.letter == 't') {
      // The emptiness test matters for cultures with no markers, since an empty am_ would match
      // whatever text is left.
      if (!am_.empty() && text.size() >= am_.size() &&
          EqualsIgnoringCase(text.substr(0, am_.size()), am_)) {
        afternoon = false;
        text.remove_prefix(am_.size());
      } else if (!pm_.empty() && text.size() >= pm_.size() &&
                 EqualsIgnoringCase(text.substr(0, pm_.size()), pm_)) {
        afternoon = true;
        text.remove_prefix(pm_.size());
      } else {
        return std::nullopt;
      }
      continue;
    }
    const bool is_year = token.letter == 'y';
    const std::optional<int> number = is_year ? ReadDigits(text, 4, 4) : ReadDigits(text, 1, 2);
    if (!number) {
      return std::nullopt;
    }
    switch (token.letter) {
      case 'y':
        year = *number;
        break;
      case 'M':
        month = *number;
        break;
      case 'd':
        day = *number;
        break;
      case 'H':
        hour = *number;
        break;
      case 'h':
        hour = *number;
        twelve_hour = true;
        break;
      case 'm':
        minute = *number;
        break;
      case 's':
        second = *number;
        break;
    }
  }
  // Leftover text means the input was not in this pattern, so a valid date with a trailing
  // character is refused.
  if (!text.empty()) {
    return std::nullopt;
  }
  if (twelve_hour) {
    // "12:30:00 AM" is half past midnight; hour 0 or 13 is never written on a 12-hour clock.
    if (!afternoon || hour < 1 || hour > 12) {
      return std::nullopt;
    }
    // 12 AM becomes 0, 12 PM stays 12 and 5 PM becomes 17.
    hour = hour % 12 + (*afternoon ? 12 : 0);
  }
  // Refuses values that fit the digit counts but not the calendar: a date starting "23/12/2026"
  // read as en-US has month 23.
  return DateTime::FromParts(year, month, day, hour, minute, second);
}

}  // namespace engine
