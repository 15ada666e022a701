#pragma once

#include <filesystem>
#include <functional>

/// The one point that every write to a file passes, SQLite's too, so that a test can fill the disk. For any thread.
namespace Engine::WriteGate {

/// Decides for each write whether it may happen. It is called under a lock and must not log. Null allows all.
void Set(std::function<bool(const std::filesystem::path& file)> allows);

bool Allows(const std::filesystem::path& file);

} // namespace Engine::WriteGate
