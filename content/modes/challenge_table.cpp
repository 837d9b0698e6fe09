/*
 * Reads the list of challenge tasks from a content file into rules and descriptions, checking that
 * each row carries only the settings its kind of task can use. File and text input share one
 * reading path, so both meet the same checks. Instance keeps the table for the current data
 * directory and reads it again when that directory changes.
 */
#include "content/modes/challenge_table.h"

#include <optional>

#include "content/game_content.h"
#include "engine/content/content_file.h"
#include "game/modes/mode_challenges.h"

namespace content {
namespace {

using game::ChallengeRule;
using Kind = ChallengeRule::Kind;

constexpr engine::ValueRange<float> kGoal{0.001f, 1000000.0f};
constexpr engine::ValueRange<float> kSpeed{1.0f, 500.0f};       // km/h
constexpr engine::ValueRange<float> kCountdown{1.0f, 3600.0f};  // s
constexpr engine::ValueRange<float> kWithin{0.01f, 1000.0f};    // km
// Equal ends demand exactly kChallenges rows, so adding a task to the file means raising that
// constant too.
constexpr engine::ValueRange<int> kRows{game::Mode_Challenges::kChallenges,
                                        game::Mode_Challenges::kChallenges};

// Needs rule.kind to be set already, since whether a countdown is allowed depends on it.
void ReadLimits(engine::ContentObject& limits, ChallengeRule& rule) {
  if (limits.Has("countdown")) {
    // The timed kinds keep their own clock in the same timer as a countdown would.
    if (rule.UsesClock() || rule.kind == Kind::LeftStretch)
      limits.Fail("countdown",
                  "expected no countdown on a task that keeps its own clock or stretch");
    rule.countdown = limits.Float("countdown", kCountdown);
  }
  if (limits.Has("withinKm")) {
    rule.withinKm = limits.Float("withinKm", kWithin);
    rule.withinIncludesEnd = limits.OptionalBool("withinIncludesEnd", true);
  } else if (limits.Has("withinIncludesEnd")) {
    limits.Fail("withinIncludesEnd", "expected it only together with withinKm");
  }
  rule.noBraking = limits.OptionalBool("noBraking", false);
}

ChallengeRule ReadRule(engine::ContentObject& row) {
  ChallengeRule rule;
  // The position of the word in the list becomes the enum value, so the list must keep the order
  // of Kind; the same goes for Stat below.
  rule.kind = static_cast<Kind>(
      row.Choice("kind", {"reach", "stars", "holdSpeed", "leftHalf", "leftStretch"}));
  const bool counts = rule.kind == Kind::Reach || rule.kind == Kind::Stars;
  if (rule.kind == Kind::Reach) {
    rule.stat =
        static_cast<ChallengeRule::Stat>(row.Choice("stat", {"distance", "nearMisses", "score"}));
  } else if (row.Has("stat")) {
    row.Fail("stat", "expected a statistic only on a \"reach\" task");
  }
  rule.goal = row.Float("goal", kGoal);
  if (row.Has("exactly") && !counts)
    row.Fail("exactly", "expected it only on a \"reach\" or \"stars\" task");
  rule.exactly = row.OptionalBool("exactly", false);
  if (rule.kind == Kind::HoldSpeed) {
    rule.speed = row.Float("speed", kSpeed);
  } else if (row.Has("speed")) {
    row.Fail("speed", "expected a speed only on a \"holdSpeed\" task");
  }
  // Read last, because ReadLimits looks at the kind chosen above.
  row.OptionalObject("limits", [&](engine::ContentObject& limits) { ReadLimits(limits, rule); });
  return rule;
}

ChallengeTable Read(const engine::ContentFile& file) {
  ChallengeTable table;
  file.Read([&](engine::ContentObject& root) {
    root.Ignore("_notes");
    root.Objects(
        "challenges",
        [&](engine::ContentObject& row, std::size_t) {
          // Both lists grow in the same callback, so a rule and its description share an index.
          table.rules.push_back(ReadRule(row));
          table.descriptions.push_back(row.NonEmptyString("description"));
        },
        kRows);
  });
  return table;
}

}  // namespace

ChallengeTable ChallengeTable::ReadFile(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

ChallengeTable ChallengeTable::Parse(std::string_view text, const std::string& name) {
  return Read(engine::ContentFile::Parse(text, name));
}

// A reload assigns into the same object: references to the table stay valid, but those to its
// rules or descriptions do not.
const ChallengeTable& ChallengeTable::Instance() {
  static std::optional<ChallengeTable> table;
  static std::filesystem::path source;
  const std::filesystem::path file = GameContent::dataDir() / kFileName;
  if (!table || source != file) {
    table = ReadFile(file);
    // Recorded only after a successful read, so if reading throws, the next call tries again.
    source = file;
  }
  return *table;
}

}  // namespace content
