#pragma once

#include "engine/core/Json.h"

#include <string>

namespace Corvane::Framework {

/// A dictionary value as logs and text parameters show it: a text as it is, a flag as "True" or "False", null as
/// nothing, and anything else as JSON.
std::string ValueText(const Engine::Json& value);

constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace Corvane::Framework
