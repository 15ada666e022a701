#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

/// Whole-file operations; bytes travel in strings. A write makes the folders it needs, and says whether it worked
/// instead of throwing; it has worked only once its file has closed without an error. For any thread.
namespace Engine::Files {

enum class Access { Everyone, UserOnly };

std::optional<std::string> Read(const std::filesystem::path& file);

/// Throws an error that names the file and the cause.
std::string ReadOrThrow(const std::filesystem::path& file);

/// A file named from outside, on the command line or in a setting, that cannot be taken. Its text is
/// "FILE: cannot be read (CAUSE)".
class Refusal : public std::runtime_error {
public:
    Refusal(const std::filesystem::path& file, std::string cause);

    /// Why, in a few words, such as "No such file or directory" or "not a regular file".
    const std::string& Cause() const { return _cause; }

private:
    std::string _cause;
};

/// Reads a file named from outside, which must be a regular file of at most `largest` bytes: a device could be read
/// without end, and a pipe would hold up whoever reads it. Throws a Refusal.
std::string ReadRegular(const std::filesystem::path& file, std::size_t largest);

/// Whatever happens, also to the process, the file holds its old content or its new one. A failure is logged.
bool Replace(const std::filesystem::path& file, std::string_view content, Access access = Access::Everyone);

/// Adds all of the content or, where it can be helped, none. A failure is not logged, so a log can use it.
bool Append(const std::filesystem::path& file, std::string_view content);

/// The same, but a failure throws a std::system_error that names the file and the cause.
void AppendOrThrow(const std::filesystem::path& file, std::string_view content);

/// What AppendOrThrow throws when the content was written but its file did not close cleanly, so that it may not have
/// reached the disk.
class CloseError : public std::system_error {
public:
    using std::system_error::system_error;
};

/// Renames a damaged file to "<name>.damaged-<number>" and reports it with the cause.
bool SetAside(const std::filesystem::path& file, std::string_view cause);

bool Exists(const std::filesystem::path& file);
bool Remove(const std::filesystem::path& file);

/// The files in a folder and below it, sorted; none when there is no such folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

/// Whether a name from outside is a relative path that stays inside whatever folder it is joined to.
bool StaysInside(std::string_view relativePath);

} // namespace Engine::Files
