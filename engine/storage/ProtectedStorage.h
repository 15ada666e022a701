#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Credentials, encrypted and authenticated under a key file that only the user can read. A value that has been
/// tampered with reads as absent. For any thread.
namespace Engine::ProtectedStorage {

std::optional<std::string> Get(std::string_view name);

/// Each says whether the change reached the disk. This run sees it either way.
bool Set(std::string_view name, std::string_view value);
bool Remove(std::string_view name);

/// Stores several values in one write, for those that are useless apart.
bool Set(std::initializer_list<std::pair<std::string_view, std::string_view>> values);

} // namespace Engine::ProtectedStorage
