#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

/// Files of one record a line that are added to on every run, and so need a bound. One thread at a time for each file.
namespace Engine::LineLog {

/// Adds whole lines, as Files::Append does. A file that outgrows `largestFile` bytes loses its older half.
bool Append(const std::filesystem::path& file, std::string_view lines, std::size_t largestFile);

} // namespace Engine::LineLog
