#include "tools/packer/PackContent.h"

#include <string>

namespace Packer {

Package PackContent(const Engine::FileSet& content) {
    const std::string Served = "served/";
    const std::string LevelLinks = "levels1000.json";
    Package package;
    for (const auto& [path, bytes] : content) {
        if (path.starts_with(Served)) {
            package.AddServedFile(path.substr(Served.size()), bytes);
        } else if (!path.ends_with(".md")) {
            package.AddPackedFile(path, bytes);
        }
    }
    // The server offers the app's own table, unless it is given a later one.
    if (const auto links = content.find(LevelLinks); links != content.end() && !content.contains(Served + LevelLinks)) {
        package.AddServedFile(LevelLinks, links->second);
    }
    return package;
}

} // namespace Packer
