#pragma once

#include <filesystem>

/// Where the application keeps its files.
namespace Engine::Folders {

/// The data folder, which outlives the run.
const std::filesystem::path& Persistent();

/// For files that may be lost between runs.
std::filesystem::path Temporary();

/// The read-only files that came with the application.
const std::filesystem::path& Packed();

/// The folder of the build that this program is part of: the one above its own.
std::filesystem::path Installation();

/// For the application's start.
void Use(const std::filesystem::path& persistent, const std::filesystem::path& packed);

} // namespace Engine::Folders
