#include "tools/packer/Folders.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace Packer {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> paths;
    if (fs::exists(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
                paths.push_back(entry.path().lexically_relative(folder).generic_string());
            }
        }
    }
    return paths;
}

void WriteIfChanged(const fs::path& path, const std::string& bytes) {
    if (fs::exists(path) && ReadRequiredFile(path) == bytes) {
        return;
    }
    fs::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

} // namespace

std::string ReadRequiredFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error(path.string() + ": cannot be read");
    }
    return bytes;
}

Engine::FileSet ReadFolder(const fs::path& folder) {
    Engine::FileSet files;
    for (const std::string& path : ListFiles(folder)) {
        files[path] = ReadRequiredFile(folder / path);
    }
    return files;
}

void MirrorToFolder(const Engine::FileSet& files, const fs::path& folder) {
    for (const std::string& path : ListFiles(folder)) {
        if (!files.contains(path)) {
            fs::remove(folder / path);
        }
    }
    for (const auto& [path, bytes] : files) {
        WriteIfChanged(folder / path, bytes);
    }
}

} // namespace Packer
