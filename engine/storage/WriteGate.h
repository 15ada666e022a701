#pragma once

#include <filesystem>
#include <functional>

/// The one point that every write to a file passes, SQLite's too, so that a test can fill the disk. For any thread.
namespace Engine::WriteGate {

/// Where a refused write fails: at once, as on a local disk, or only as its file is closed, as on a file system that
/// writes back later (a network one). Only the files of Engine::Files are closed through the gate.
enum class Refusal { AtWrite, AtClose };

/// Decides for each write whether it may happen. It is called under a lock and must not log. Null allows all.
void Set(std::function<bool(const std::filesystem::path& file)> allows, Refusal refusal = Refusal::AtWrite);

/// Asked before each write.
bool Allows(const std::filesystem::path& file);

/// Asked as a file that has been written to is closed.
bool AllowsClose(const std::filesystem::path& file);

} // namespace Engine::WriteGate
