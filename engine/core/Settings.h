#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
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

/// What is wrong with a value that a file gives, as "expected ..., found ...", or none when nothing is. It runs under
/// the settings' lock, and so must not use them.
using Check = std::function<std::optional<std::string>(const Json& value)>;

/// The numbers that a key's reader can take.
struct Range {
    double lowest = 0;
    double highest = std::numeric_limits<int>::max();
    bool whole = true;
};

/// Refuses a value that is no number in the range. Where the key has a default, one of another type has already been
/// refused for its type; where it has none, such as under "*", this is what keeps its type.
Check Within(Range range);

/// Takes a value of the example's type, as a default of that type would. Limiting a key that has no default with it
/// lets a file give that key.
Check Like(Json example);

/// From then on a file that gives the key a value that the check refuses is refused, as one of another type is. A key
/// whose last name is "*" stands for every key beside it.
void Limit(std::string_view key, Check check);
void Limit(std::string_view key, Range range);

/// From then on a file that gives a key that the settings do not hold and that no Limit names is refused: nothing
/// reads it, and a misspelt key would look like a setting that does not work.
void RefuseUnknownKeys();

/// Lays values over the present ones. Throws a DataError, naming the source, when one differs in type from the value
/// it replaces, is refused by its key's check or has a key that is refused as unknown.
void Overlay(const Json& values, std::string_view source);

/// The same for a regular file of at most 1 MiB; any other throws a Files::Refusal.
void OverlayFile(const std::filesystem::path& file);

} // namespace Engine::Settings
