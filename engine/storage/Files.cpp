#include "engine/storage/Files.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/WriteGate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <system_error>
#include <utility>

namespace Engine::Files {

namespace fs = std::filesystem;

namespace {

/// An open file whose operations throw a system_error that names it.
class OpenFile {
public:
    OpenFile(fs::path path, int flags, mode_t mode = 0666)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, mode)) {
        Check(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        // For the paths that throw before Close, where the failure at hand is the one to report.
        if (_descriptor >= 0) {
            close(_descriptor);
        }
    }

    bool IsRegular() const {
        struct stat status{};
        Check(fstat(_descriptor, &status));
        return S_ISREG(status.st_mode);
    }

    /// Reads up to the end, or until it holds more than `largest` bytes.
    std::string ReadAll(std::size_t largest = std::numeric_limits<std::size_t>::max()) const {
        std::string content;
        std::array<char, 1 << 16> buffer;
        while (content.size() <= largest) {
            const std::size_t room = largest - content.size();
            const std::size_t wanted = room < buffer.size() ? room + 1 : buffer.size();
            const auto count =
                static_cast<std::size_t>(Check(TEMP_FAILURE_RETRY(read(_descriptor, buffer.data(), wanted))));
            if (count == 0) {
                break;
            }
            content.append(buffer.data(), count);
        }
        return content;
    }

    void WriteAll(std::string_view content) {
        if (!WriteGate::Allows(_path)) {
            throw std::system_error(ENOSPC, std::generic_category(), _path.string());
        }
        _written = _written || !content.empty();
        while (!content.empty()) {
            content.remove_prefix(Check(TEMP_FAILURE_RETRY(write(_descriptor, content.data(), content.size()))));
        }
    }

    off_t Size() const { return Check(lseek(_descriptor, 0, SEEK_END)); }
    void Sync() const { Check(fsync(_descriptor)); }

    /// A file system may write back only now, so a write is done only once this has worked. Throws a CloseError.
    void Close() {
        // The descriptor is released even when close fails, and must not be closed again.
        if (close(std::exchange(_descriptor, -1)) < 0) {
            throw CloseError(errno, std::generic_category(), _path.string());
        }
        if (_written && !WriteGate::AllowsClose(_path)) {
            throw CloseError(ENOSPC, std::generic_category(), _path.string());
        }
    }

private:
    template <class Result>
    Result Check(Result result) const {
        if (result < 0) {
            throw std::system_error(errno, std::generic_category(), _path.string());
        }
        return result;
    }

    fs::path _path;
    int _descriptor;
    bool _written = false;
};

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t MiB = std::size_t{1} << 20;
    return bytes % MiB == 0 ? fmt::format("{} MiB", bytes / MiB) : fmt::format("{} bytes", bytes);
}

void MakeFolderOf(const fs::path& file) {
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path());
    }
}

} // namespace

std::optional<std::string> Read(const fs::path& file) {
    try {
        return Exists(file) ? std::optional(ReadOrThrow(file)) : std::nullopt;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::string ReadOrThrow(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

Refusal::Refusal(const fs::path& file, std::string cause)
    : std::runtime_error(fmt::format("{}: cannot be read ({})", file.string(), cause)), _cause(std::move(cause)) {}

std::string ReadRegular(const fs::path& file, std::size_t largest) {
    try {
        // Opened without waiting for a pipe's writer, and its type asked of what was opened, so that nothing can take
        // the file's place between the question and the reading.
        const OpenFile input(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
        if (!input.IsRegular()) {
            throw Refusal(file, "not a regular file");
        }
        std::string content = input.ReadAll(largest);
        if (content.size() > largest) {
            throw Refusal(file, fmt::format("larger than {}", SizeText(largest)));
        }
        return content;
    } catch (const std::system_error& error) {
        throw Refusal(file, error.code().message());
    }
}

bool Replace(const fs::path& file, std::string_view content, Access access) {
    // A name per thread, so that two writers cannot mix their content.
    const fs::path draft = fmt::format("{}.{}.new", file.string(), gettid());
    try {
        MakeFolderOf(file);
        OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC, access == Access::UserOnly ? 0600 : 0666);
        output.WriteAll(content);
        output.Sync();
        output.Close();
        fs::rename(draft, file);
        return true;
    } catch (const std::system_error& error) {
        Remove(draft);
        Log::Error("[Files] Cannot write {}: {}", file.string(), error.code().message());
        return false;
    }
}

bool Append(const fs::path& file, std::string_view content) {
    try {
        AppendOrThrow(file, content);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void AppendOrThrow(const fs::path& file, std::string_view content) {
    MakeFolderOf(file);
    OpenFile output(file, O_WRONLY | O_CREAT | O_APPEND);
    const off_t oldSize = output.Size();
    try {
        output.WriteAll(content);
        output.Close();
    } catch (const std::system_error&) {
        // By name, since a failed close leaves no descriptor. Failing, it must not hide why the write failed.
        std::error_code ignored;
        fs::resize_file(file, oldSize, ignored);
        throw;
    }
}

bool SetAside(const fs::path& file, std::string_view cause) {
    fs::path aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    std::error_code error;
    fs::rename(file, aside, error);
    Log::Error("[Files] {} is damaged ({}) and {}", file.string(), cause,
               error ? "cannot be set aside: " + error.message() : "was set aside as " + aside.filename().string());
    return !error;
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool Remove(const fs::path& file) {
    std::error_code ignored;
    return fs::remove(file, ignored);
}

std::vector<fs::path> List(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (Exists(entry->path())) {
            files.push_back(entry->path());
        }
    }
    std::ranges::sort(files);
    return files;
}

bool StaysInside(std::string_view relativePath) {
    return std::ranges::none_of(Split(relativePath, '/'), [](std::string_view name) {
        return name.empty() || name == "." || name == ".." || name.find_first_of({"\\\0", 2}) != std::string_view::npos;
    });
}

} // namespace Engine::Files
