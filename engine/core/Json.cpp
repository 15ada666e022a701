#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

DataError::DataError(std::string_view file, std::string_view place, std::string_view cause)
    : std::runtime_error(place.empty() ? fmt::format("{}: {}", file, cause)
                                       : fmt::format("{}: {}: {}", file, place, cause)) {}

Json ParseJson(std::string_view text, std::string_view file) {
    // Copying and writing a value recurse, so depth from outside has to be bounded.
    constexpr int DeepestNesting = 256;
    try {
        return Json::parse(text, [file](int depth, Json::parse_event_t, const Json&) {
            if (depth > DeepestNesting) {
                throw DataError(file, "", "nested too deeply");
            }
            return true;
        });
    } catch (const Json::exception& error) {
        const std::string_view message = error.what(); // "[json.exception.<id>] <place and cause>"
        throw DataError(file, "", message.substr(message.find(' ') + 1));
    }
}

std::string ToText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
