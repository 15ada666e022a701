/*
 * Parses text whose root must be a JSON array, and writes an array wrapped in an object.
 */
#include "game/core/JsonHelper.h"

#include <nlohmann/json.hpp>

namespace Tamberlo::Game {

Engine::Json JsonHelper::getJsonArray(std::string_view json) {
    constexpr std::string_view Source = "(JSON array)";
    Engine::Json array = Engine::ParseJson(json, Source);
    // Valid JSON of another kind, such as an object, fails here rather than in the caller.
    if (!array.is_array()) {
        throw Engine::DataError(Source, "", "expected a list");
    }
    return array;
}

std::string JsonHelper::arrayToJson(const Engine::Json& array) {
    return Engine::ToText(Engine::Json::object({{"array", array}}));
}

} // namespace Tamberlo::Game
