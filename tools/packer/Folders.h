#pragma once

#include "engine/bundles/BundleArchive.h"

#include <filesystem>

namespace Packer {

/// Every file below `folder`, hidden ones aside, by its path from there.
Engine::FileSet ReadFolder(const std::filesystem::path& folder);

/// Makes `folder` hold exactly `files`. A file that is already right is left untouched.
void MirrorToFolder(const Engine::FileSet& files, const std::filesystem::path& folder);

} // namespace Packer
