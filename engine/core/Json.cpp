#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

DataError::DataError(std::string_view file, std::string_view place, std::string_view cause)
    : std::runtime_error(place.empty() ? fmt::format("{}: {}", file, cause)
                                       : fmt::format("{}: {}: {}", file, place, cause)) {}

Json ParseJson(std::string_view text, std::string_view file) {
    // Copying and writing a value recurse, so depth from outside has to be bounded.
    constexpr int DeepestNesting = 256;
    Json value;
    try {
        value = Json::parse(text, [file](int depth, Json::parse_event_t, const Json&) {
            if (depth > DeepestNesting) {
                throw DataError(file, "", "nested too deeply");
            }
            return true;
        });
    } catch (const Json::exception& error) {
        const std::string_view message = error.what(); // "[json.exception.<id>] <place and cause>"
        throw DataError(file, "", message.substr(message.find(' ') + 1));
    }
    // The parser takes a NUL byte for the end of the text, as in a C string. One inside the value would have been an
    // error, so this one follows it, and is refused as any other byte there is.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const std::size_t lineStart = text.rfind('\n', nul) + 1; // 0 on the first line
        throw DataError(file, "",
                        fmt::format("parse error at line {}, column {}: a NUL byte after the value; expected end of "
                                    "input",
                                    1 + std::count(text.begin(), text.begin() + nul, '\n'), nul - lineStart + 1));
    }
    return value;
}

std::string ToText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
