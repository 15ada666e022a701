#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// JSON whose objects keep the order of their keys. Source files that look inside include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// A fault in a data file, told as "file: place: cause".
class DataError : public std::runtime_error {
public:
    DataError(std::string_view file, std::string_view place, std::string_view cause);
};

/// Throws a DataError that names the file, the line and the column. Absurd nesting counts as malformed.
Json ParseJson(std::string_view text, std::string_view file);

/// Compact text, or indented when asked. Never throws: bytes that are not UTF-8 are replaced.
std::string ToText(const Json& value, int indent = -1);

} // namespace Engine
