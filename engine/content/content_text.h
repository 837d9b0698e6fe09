#pragma once
// Wording shared by the content reader's messages: how a found value and an expected range are
// written, and which known field name a misspelt one was probably meant to be.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/value_range.h"

namespace engine::content_text {

// Numbers as a data file writes them, whatever the process locale is.
std::string Number(long long value);
std::string Number(double value);

// "\"fast\"", "12.5", "true", "null", "an object", "an array"; long strings are shortened.
std::string Found(const nlohmann::ordered_json& value);

// " between 0 and 400", " of at least 1", " of at most 9" or "" when there is no limit.
std::string Limits(ValueRange<int> range);
std::string Limits(ValueRange<float> range);

// The candidate a misspelt name most likely meant (a case slip or one or two letters off), or
// an empty view when none is close.
std::string_view Closest(std::string_view name, const std::vector<std::string>& candidates);

// "a, b, c" with at most `limit` names, then ", ...".
std::string List(const std::vector<std::string>& names, std::size_t limit = 12);

}  // namespace engine::content_text
