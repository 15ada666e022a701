/*
 * Appends lines to a file and, once it is larger than its bound, rewrites it with its newest whole
 * lines, at most half of that bound.
 */
#include "engine/storage/LineLog.h"

#include "engine/storage/Files.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace Engine::LineLog {

namespace {

void KeepNewestLines(const std::filesystem::path& file, std::size_t bytes) {
    if (const auto text = Files::Read(file)) {
        // Looks for a newline from `bytes` before the end and keeps what follows it, so no line is
        // cut: with 5 bytes, "aaaa\nbb\ncc\n" becomes "cc\n".
        const std::size_t lineEnd = text->find('\n', text->size() - std::min(text->size(), bytes));
        Files::Replace(file, lineEnd == std::string::npos ? "" : std::string_view(*text).substr(lineEnd + 1));
    }
}

} // namespace

bool Append(const std::filesystem::path& file, std::string_view lines, std::size_t largestFile) {
    if (!Files::Append(file, lines)) {
        return false;
    }
    std::error_code error;
    if (std::filesystem::file_size(file, error) > largestFile && !error) {
        KeepNewestLines(file, largestFile / 2);
    }
    return true;
}

} // namespace Engine::LineLog
