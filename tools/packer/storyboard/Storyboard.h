#pragma once

#include "tools/packer/storyboard/Line.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Packer {

/// One decision of a level. A choice's block begins with its kind and its picture, and holds what happens then.
struct Stage {
    std::vector<Block> props;
    Block danger;
    Block correct;
    Block wrong;
    std::optional<Block> bought;
    std::optional<Block> view;

    /// The choice that is written first is the left button.
    bool IsLeftCorrect() const { return correct.number < wrong.number; }
};

/// A level as its author wrote it; see docs/levels.md.
struct Storyboard {
    /// Throws a DataError for a level that could not be played through.
    static Storyboard Parse(std::string_view text, const std::string& file);

    Block backdrop;
    std::vector<Block> definitions; ///< Moves and poses of this level alone.
    std::vector<Stage> stages;
    Block ending;
};

} // namespace Packer
