#pragma once

#include <string>
#include <string_view>

/// Paths of packed files.
namespace Corvane::Framework::PathUtil {

/// Turns each run of backslashes, and each run of slashes, into one slash.
std::string FixSlashes(std::string_view path);

/// The form that the catalog lists: one leading slash, and a trailing one only when asked for.
std::string NormalizePath(std::string_view path, bool endingSlashNeeded);

/// Joins the path to the root, unless it is absolute or begins with the root already.
std::string GetFullPath(std::string_view streamingAssetsPath, std::string_view path);

} // namespace Corvane::Framework::PathUtil
