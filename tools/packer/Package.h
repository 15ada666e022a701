#pragma once

#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/Manifest.h"

#include <filesystem>
#include <string>

namespace Packer {

/// Where a player gets a bundle from. The content server has every bundle.
enum class Delivery { Packed, ServedOnly };

/// Collects what ships inside the app and what the content server offers, and writes both folders.
/// Adding a name twice throws, since one file would silently hide the other.
class Package {
public:
    void AddPackedFile(const std::string& path, std::string bytes);
    void AddServedFile(const std::string& path, std::string bytes);
    void AddBundle(const std::string& name, const Engine::FileSet& files, Delivery delivery);

    /// Adds the manifests and the catalog, and makes the two folders hold exactly the package.
    void Write(const std::filesystem::path& packed, const std::filesystem::path& served) const;

private:
    Engine::FileSet _packed;
    Engine::FileSet _served;
    Engine::Manifest _manifest;
};

} // namespace Packer
