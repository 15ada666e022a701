#pragma once

#include "engine/bundles/BundleArchive.h"
#include "tools/packer/storyboard/Director.h"

#include <string>
#include <string_view>
#include <vector>

namespace Packer {

struct CompiledLevel {
    Engine::FileSet bundle;
    Extras extras;
};

/// Throws a DataError with the storyboard's file and line.
CompiledLevel CompileLevel(int number, const std::string& file, const Library& library);

/// What the storyboards "levels/<number>.level" come to.
struct Levels {
    /// Whether a content file is only an input to this, and ships in no other way.
    static bool IsSource(std::string_view path) { return path.starts_with("levels/"); }

    /// Throws a DataError for the first storyboard that is at fault, or for a gap in their numbers.
    static Levels Compile(const Engine::FileSet& content);

    std::vector<Engine::FileSet> bundles; ///< By bundle id from 1, which is the storyboard's number.
    /// The table of levels, and the texts of their bubbles and captions. The table holds the main line, then the
    /// stories' episodes past its `levelCount`.
    Engine::FileSet appFiles;
};

} // namespace Packer
