#pragma once

#include "engine/bundles/BundleArchive.h"

#include <filesystem>
#include <string>

namespace Packer {

/// Throws if the file cannot be read.
std::string ReadRequiredFile(const std::filesystem::path& path);

/// Every file below `folder`, hidden ones aside, by its path from there.
Engine::FileSet ReadFolder(const std::filesystem::path& folder);

/// Makes `folder` hold exactly `files`. A file that is already right is left untouched.
void MirrorToFolder(const Engine::FileSet& files, const std::filesystem::path& folder);

} // namespace Packer
