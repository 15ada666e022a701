#pragma once

#include "engine/core/Task.h"

#include <string>

namespace Platform {

enum class Outcome { Ok, Fail, Cancel };

/// Waits a moment of real time, as an SDK does, and gives the outcome that the setting "desktop.<operation>" selects:
/// "ok", "fail" or "cancel". With "stall" it goes on waiting until the setting changes.
Engine::Task<Outcome> Answer(std::string operation);

} // namespace Platform
