#pragma once

#include "backend/client/json/JSONParseError.h"
#include "backend/client/message/QuorinObject.h"

#include <nlohmann/json_fwd.hpp>

/// The bridge between message values and the JSON library.
namespace Corvane::Quorin {

nlohmann::ordered_json ToPlatformJSON(const QuorinValue& value);
nlohmann::ordered_json ToPlatformJSON(const QuorinObject& object);
/// Integers become the narrowest of int32, int64 and uint64 that holds them, and fractions become doubles.
QuorinValue FromPlatformJSON(const nlohmann::ordered_json& json);

std::string WritePlatformJSON(const QuorinObject& object);
/// Throws JSONParseError.
QuorinValue ParsePlatformJSON(std::string_view text);

} // namespace Corvane::Quorin
