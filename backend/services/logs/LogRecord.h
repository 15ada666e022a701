#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Quorin {

/// The text as the inside of a JSON string, in ASCII alone.
std::string Escape(std::string_view text);

/// A line of the log as one line of JSON, without the line feed. The time is in Unix milliseconds.
std::string GetLogRecordJson(std::int64_t time, const Engine::LogLine& line);

} // namespace Corvane::Quorin
