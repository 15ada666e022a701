#pragma once

#include "engine/core/Task.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Reads text files off the main thread. Text is UTF-8 unless a byte-order mark says UTF-16.
namespace Corvane::Framework::TextFileLoader {

/// None for a missing or unreadable file, without a log line.
Engine::Task<std::optional<std::string>> ReadTextFromFile(std::filesystem::path path);

/// Takes the full path of a packed file, and throws when that cannot be read.
Engine::Task<std::string> ReadTextFromStreamingAssets(std::filesystem::path path);

/// The bytes of a text file as UTF-8 without a byte-order mark.
std::string DecodeText(std::string_view bytes);

} // namespace Corvane::Framework::TextFileLoader
