#include "engine/storage/RegularFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace Engine {

namespace {

constexpr std::size_t MiB = std::size_t{1} << 20;

std::string SizeText(std::size_t bytes) {
    return bytes % MiB == 0 ? fmt::format("{} MiB", bytes / MiB) : fmt::format("{} bytes", bytes);
}

/// A file open for reading, whose failures throw a FileRefusal with the system's cause.
class Reader {
public:
    explicit Reader(const std::filesystem::path& file)
        : _file(file), _descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
        Check(_descriptor);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { close(_descriptor); }

    bool IsRegular() const {
        struct stat status{};
        Check(fstat(_descriptor, &status));
        return S_ISREG(status.st_mode);
    }

    /// Reads up to the end or one byte past the limit, whichever comes first.
    std::string ReadUpTo(std::size_t largest) const {
        std::string content;
        std::array<char, 1 << 16> buffer;
        while (content.size() <= largest) {
            const std::size_t wanted = std::min(buffer.size(), largest + 1 - content.size());
            const auto count =
                static_cast<std::size_t>(Check(TEMP_FAILURE_RETRY(read(_descriptor, buffer.data(), wanted))));
            if (count == 0) {
                break;
            }
            content.append(buffer.data(), count);
        }
        return content;
    }

private:
    template <class Result>
    Result Check(Result result) const {
        if (result < 0) {
            throw FileRefusal(_file, std::generic_category().message(errno));
        }
        return result;
    }

    const std::filesystem::path& _file;
    int _descriptor;
};

} // namespace

FileRefusal::FileRefusal(const std::filesystem::path& file, std::string cause)
    : std::runtime_error(fmt::format("{}: cannot be read ({})", file.string(), cause)), _cause(std::move(cause)) {}

std::string ReadRegularFile(const std::filesystem::path& file, std::size_t largest) {
    // Opened without waiting for a pipe's writer, and its type asked of what was opened, so that nothing can take the
    // file's place between the question and the reading.
    const Reader reader(file);
    if (!reader.IsRegular()) {
        throw FileRefusal(file, "not a regular file");
    }
    std::string content = reader.ReadUpTo(largest);
    if (content.size() > largest) {
        throw FileRefusal(file, fmt::format("larger than {}", SizeText(largest)));
    }
    return content;
}

} // namespace Engine
