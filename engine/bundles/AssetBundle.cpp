/*
 * Keeps a bundle's files in memory and offers them to Content. Mounting follows the initialisation
 * of the members, and unmounting comes before their destruction, so the files are there for as
 * long as the bundle is mounted.
 */
#include "engine/bundles/AssetBundle.h"

namespace Engine {

AssetBundle::AssetBundle(std::string name, FileSet files) : _name(std::move(name)), _files(std::move(files)) {
    Content::Mount(*this);
}

AssetBundle::~AssetBundle() {
    Content::Unmount(*this);
}

std::vector<std::string> AssetBundle::ScenePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : _files) {
        if (path.starts_with("scenes/")) {
            paths.push_back(path);
        }
    }
    return paths;
}

std::optional<std::string> AssetBundle::Read(std::string_view path) const {
    const auto found = _files.find(path);
    return found == _files.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Engine
