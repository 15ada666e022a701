#pragma once

#include <filesystem>

namespace Engine {

/// Claims a data folder for this process, making it if need be. The claim ends with the object, or with the process
/// however that ends. Throws when the folder cannot be written or is claimed already.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

} // namespace Engine
