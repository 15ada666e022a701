#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Small values that outlive the run, kept in prefs.db. A write is seen by reads at once, and reaches the disk with
/// the next save, pause or quit. For the main thread.
namespace Engine::Prefs {

/// Each gives the fallback when the key is absent or holds another type.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Commits all unsaved changes together. After a failure they are still unsaved, and the next save tries again.
bool Save();

/// Runs the work with its saves put off (they report success), then saves once: all that it wrote reaches the disk,
/// or none of it. A call inside another joins the outer one.
bool SaveTogether(const std::function<void()>& work);

/// For the application's start. Throws when the file can be neither read nor made.
void Open(const std::filesystem::path& file);

} // namespace Engine::Prefs
