#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine {

/// A file named from outside, on the command line or in a setting, that cannot be taken. Its text is
/// "FILE: cannot be read (CAUSE)".
class FileRefusal : public std::runtime_error {
public:
    FileRefusal(const std::filesystem::path& file, std::string cause);

    /// Why, in a few words, such as "No such file or directory" or "not a regular file".
    const std::string& Cause() const { return _cause; }

private:
    std::string _cause;
};

/// Reads a file named from outside, which must be a regular file of at most `largest` bytes: a device could be read
/// without end, and a pipe would hold up whoever reads it. Throws a FileRefusal.
std::string ReadRegularFile(const std::filesystem::path& file, std::size_t largest);

} // namespace Engine
