#pragma once

#include "engine/core/Json.h"

#include <string>
#include <string_view>

namespace Tamberlo::Game {

namespace JsonHelper {

/// Reads a bare JSON array. Throws a DataError when the text is anything else.
Engine::Json getJsonArray(std::string_view json);

/// Writes an array as {"array": [...]}, which is not what `getJsonArray` reads.
std::string arrayToJson(const Engine::Json& array);

} // namespace JsonHelper

} // namespace Tamberlo::Game
