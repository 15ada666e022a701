#pragma once

#include "tools/autoplay/Step.h"

#include <string>
#include <string_view>
#include <vector>

namespace Autoplay {

/// Steps for a Player, one a line. A "#" at the start of a word begins a comment.
class Script {
public:
    /// Throws, with the file and line, on a line that is no step.
    Script(std::string_view text, std::string_view file);

    /// Throws, with the file and line, when a step fails.
    void Play(Player& player) const;

private:
    struct Line {
        std::string place;
        const Step* step;
        Arguments arguments;
    };

    std::vector<Line> _lines;
};

} // namespace Autoplay
