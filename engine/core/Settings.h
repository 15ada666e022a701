#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

/// What differs between installations: hosts, keys, ad units, how the desktop stand-ins behave. The packed files of
/// content/settings/ give the defaults, and a settings file is laid over them. A key is a path with dots, such as
/// "backend.udpHost". For any thread.
namespace Engine::Settings {

/// The value of the key; null when it has none.
Json Get(std::string_view key);

/// Each gives the fallback when the key has no value of that type.
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
double GetDouble(std::string_view key, double fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);

void Set(std::string_view key, const Json& value);

/// The numbers that a key's reader can take.
struct Range {
    double lowest = 0;
    double highest = std::numeric_limits<int>::max();
    bool whole = true;
};

/// From then on a file that gives the key a number outside the range is refused, as one of another type is.
void Limit(std::string_view key, Range range);

/// Lays values over the present ones. Throws a DataError, naming the source, when one differs in type from the value
/// it replaces or is a number outside its key's range.
void Overlay(const Json& values, std::string_view source);
void OverlayFile(const std::filesystem::path& file);

} // namespace Engine::Settings
