/*
 * Brings paths of packed files into one form by working on their text, without looking at the
 * disk.
 */
#include "framework/services/streaming/PathUtil.h"

#include <filesystem>

namespace Corvane::Framework::PathUtil {

std::string FixSlashes(std::string_view path) {
    std::string fixed;
    char previous = '\0';
    for (const char letter : path) {
        if (letter != '/' && letter != '\\') {
            fixed += letter;
        } else if (letter != previous) {
            // The comparison is with the raw previous character, so `a\\b` gives `a/b`, but the
            // mixed `a\/b` gives `a//b`.
            fixed += '/';
        }
        previous = letter;
    }
    return fixed;
}

std::string NormalizePath(std::string_view path, bool endingSlashNeeded) {
    std::string normal = FixSlashes(path);
    if (!normal.starts_with('/')) {
        normal.insert(0, "/");
    }
    // A lone slash, which is also what an empty path has become by now, is left alone either way.
    if (normal.size() > 1 && normal.ends_with('/') != endingSlashNeeded) {
        endingSlashNeeded ? normal.push_back('/') : normal.pop_back();
    }
    return normal;
}

std::string GetFullPath(std::string_view streamingAssetsPath, std::string_view path) {
    if (path.starts_with(streamingAssetsPath)) {
        return std::string(path);
    }
    // Joining an empty path would add a trailing slash to the root.
    return path.empty() ? std::string(streamingAssetsPath)
                        : (std::filesystem::path(streamingAssetsPath) / path).string();
}

} // namespace Corvane::Framework::PathUtil
