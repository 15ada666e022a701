#pragma once

#include "engine/core/Log.h"

#include <string_view>

namespace Corvane::Quorin::DebugLogger {

/// Writes one of the log reporter's own diagnostics, with a stack trace whatever its level. For any thread.
void Log(Engine::LogType type, std::string_view message);

} // namespace Corvane::Quorin::DebugLogger
