#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The lock file of an earlier run may still be writable in a folder that no longer is, where nothing could be
    // made or replaced; starting there would only empty the old log before failing.
    if (!error && faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (!error) {
        _descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        error.assign(_descriptor < 0 ? errno : 0, std::generic_category());
    }
    if (error) {
        throw std::system_error(error, folder.string() + ": cannot write to the data folder");
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(_descriptor);
        throw std::runtime_error(folder.string() + ": another instance is using this data folder");
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

} // namespace Engine
