#include "game/core/analytics.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/platform/event_log.h"
#include "engine/platform/system_clock.h"

namespace game {
namespace {

std::unique_ptr<engine::EventLog>& Sink() {
  static std::unique_ptr<engine::EventLog> sink;
  return sink;
}

std::deque<Analytics::Event>& History() {
  static std::deque<Analytics::Event> history;
  return history;
}

// The culture-free local time: the line must read the same whatever the player's culture.
std::string TimeStamp() { return engine::SystemClock::Now().ToIsoText(); }

}  // namespace

void Analytics::Open(const std::filesystem::path& file) {
  Close();
  Sink() = std::make_unique<engine::EventLog>(file);
}

void Analytics::Close() { Sink().reset(); }

bool Analytics::IsOpen() { return Sink() != nullptr; }

void Analytics::CustomEvent(const std::string& name, const Params& params) {
  Event event{name, params};
  if (Sink()) Sink()->Append(ToJsonLine(event, TimeStamp()));
  auto& history = History();
  history.push_back(std::move(event));
  if (history.size() > kRecent) history.pop_front();
}

const std::deque<Analytics::Event>& Analytics::Recent() { return History(); }

void Analytics::ClearRecent() { History().clear(); }

const Analytics::Event* Analytics::Last(const std::string& name) {
  auto& history = History();
  for (auto it = history.rbegin(); it != history.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

std::string Analytics::ToJsonLine(const Event& event, const std::string& time) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // Not a structured binding: clang before 16 cannot capture one in the lambda below.
  for (const auto& param : event.params) {
    const auto& key = param.first;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, float>) {
            // JSON has no NaN or infinity; a broken statistic must not break the line.
            params[key] =
                std::isfinite(v) ? nlohmann::ordered_json(v) : nlohmann::ordered_json(nullptr);
          } else {
            params[key] = v;
          }
        },
        param.second);
  }
  nlohmann::ordered_json line = {{"event", event.name}, {"time", time}, {"params", params}};
  // Replace invalid UTF-8 rather than throw: a name typed by a player must not end the game.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Analytics::Flush() {
  if (Sink()) Sink()->Flush();
}

}  // namespace game
