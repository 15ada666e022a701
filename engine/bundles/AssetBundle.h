#pragma once

#include "engine/bundles/BundleArchive.h"
#include "engine/core/Owner.h"
#include "engine/storage/Content.h"

#include <string>
#include <vector>

namespace Engine {

/// A loaded bundle. While it exists its files are content like any other, so its scenes load by name.
class AssetBundle final : public Owner, public ContentSource {
public:
    AssetBundle(std::string name, FileSet files);
    ~AssetBundle() override;

    const std::string& Name() const { return _name; }

    /// Such as "scenes/LoadableLevel7.json". None unless this is a scene bundle.
    std::vector<std::string> ScenePaths() const;

    bool Contains(std::string_view path) const override { return _files.contains(path); }
    std::optional<std::string> Read(std::string_view path) const override;

private:
    std::string _name;
    FileSet _files;
};

} // namespace Engine
