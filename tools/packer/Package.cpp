/*
 * Gathers an app's packed files and a server's files in two sets, and keeps a manifest of the
 * bundles among them. Nothing reaches the disk until Write, which adds the manifest and the
 * catalog and then mirrors each set to its folder.
 */
#include "tools/packer/Package.h"

#include "engine/storage/Files.h"
#include "tools/packer/Folders.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Packer {
namespace {

void Add(Engine::FileSet& files, const std::string& path, std::string bytes) {
    if (!Engine::Files::StaysInside(path)) {
        throw std::runtime_error(fmt::format("{}: the name leaves the package", path));
    }
    // emplace keeps the first file and reports the clash, so neither file silently replaces the
    // other.
    if (!files.emplace(path, std::move(bytes)).second) {
        throw std::runtime_error(fmt::format("{}: the package has two files of this name", path));
    }
}

std::string InBundleFolder(std::string_view name) {
    return fmt::format("{}/{}", Engine::BundlePlatform, name);
}

std::string CatalogOf(const Engine::FileSet& files) {
    std::string catalog;
    for (const auto& [path, bytes] : files) {
        catalog += fmt::format("/{}\n", path);
    }
    return catalog;
}

} // namespace

void Package::AddPackedFile(const std::string& path, std::string bytes) {
    Add(_packed, path, std::move(bytes));
}

void Package::AddServedFile(const std::string& path, std::string bytes) {
    Add(_served, path, std::move(bytes));
}

void Package::AddBundle(const std::string& name, const Engine::FileSet& files, Delivery delivery) {
    if (!Engine::IsBundleName(name)) {
        throw std::runtime_error(fmt::format("{}: a bundle's name has only letters, digits, '_' and '-'", name));
    }
    // Zipped once, so that the one manifest entry holds for both the packed and the served copy.
    const std::string archive = Engine::ZipBundle(files);
    AddServedFile(InBundleFolder(name), archive);
    if (delivery == Delivery::Packed) {
        AddPackedFile(InBundleFolder(name), archive);
    }
    _manifest.bundles[name] = Engine::BundleInfo::Of(archive);
}

void Package::Write(const std::filesystem::path& packed, const std::filesystem::path& served) const {
    // Works on a copy, as a second Write would otherwise find the manifest already added and
    // throw.
    Package whole = *this;
    whole.AddPackedFile(InBundleFolder(Engine::BundlePlatform), _manifest.ToJson());
    whole.AddServedFile(InBundleFolder(Engine::BundlePlatform), _manifest.ToJson());
    // Comes after the manifest so as to list it too; the catalog does not list itself.
    whole.AddPackedFile("__catalog__.txt", CatalogOf(whole._packed));
    // Anything else in the two folders is removed.
    MirrorToFolder(whole._packed, packed);
    MirrorToFolder(whole._served, served);
}

} // namespace Packer
