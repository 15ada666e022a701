/*
 * Carries files between a folder and memory, where they are keyed by their path from that folder,
 * with forward slashes on every platform. Reading and mirroring form their keys alike, so a set
 * that was read can be mirrored elsewhere.
 */
#include "tools/packer/Folders.h"

#include "engine/storage/Files.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace Packer {
namespace {

namespace fs = std::filesystem;

// Not Files::Replace: what the next build can write again is not worth waiting for the disk.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // Flushed within the test, because an error on closing would go unnoticed in the destructor.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

} // namespace

Engine::FileSet ReadFolder(const fs::path& folder) {
    Engine::FileSet files;
    for (const fs::path& file : Engine::Files::List(folder)) {
        // Tests only the file's own name, not the folders above it.
        if (!file.filename().string().starts_with('.')) {
            files[file.lexically_relative(folder).generic_string()] = Engine::Files::ReadOrThrow(file);
        }
    }
    return files;
}

void MirrorToFolder(const Engine::FileSet& files, const fs::path& folder) {
    // Removal goes first, so that an old file "a" is out of the way when "a/b" needs a folder
    // there.
    for (const fs::path& file : Engine::Files::List(folder)) {
        if (!files.contains(file.lexically_relative(folder).generic_string())) {
            fs::remove(file);
        }
    }
    for (const auto& [path, bytes] : files) {
        if (Engine::Files::Read(folder / path) != bytes) {
            Write(folder / path, bytes);
        }
    }
}

} // namespace Packer
