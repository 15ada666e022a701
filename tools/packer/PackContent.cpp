/*
 * Compiles the level sources into bundles and sorts the remaining files into packed and served
 * ones. The sources themselves, like the notes, are not packed.
 */
#include "tools/packer/PackContent.h"

#include "tools/packer/storyboard/Levels.h"

#include <string>

namespace Packer {

Package PackContent(Engine::FileSet content) {
    constexpr int LastPackedLevel = 5;
    const std::string Served = "served/";
    const std::string LevelLinks = "levels1000.json";
    Package package;

    Levels levels = Levels::Compile(content);
    for (int number = 0; const Engine::FileSet& bundle : levels.bundles) {
        // Levels count from 1: level5 is still packed into the app, while level6 is only served.
        ++number;
        package.AddBundle("level" + std::to_string(number), bundle,
                          number <= LastPackedLevel ? Delivery::Packed : Delivery::ServedOnly);
    }
    // Merging keeps what is already there, so a file in the content folder wins over a compiled
    // one of the same path.
    content.merge(levels.appFiles);

    for (const auto& [path, bytes] : content) {
        // "served/a.json" is offered as "a.json".
        if (path.starts_with(Served)) {
            package.AddServedFile(path.substr(Served.size()), bytes);
        } else if (!path.ends_with(".md") && !Levels::IsSource(path)) {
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
