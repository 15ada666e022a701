#pragma once

#include "engine/core/Strings.h"
#include "tools/autoplay/Player.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Autoplay {

using Arguments = std::vector<std::string>;

/// One kind of line in a script.
struct Step {
    /// The step's words, then a name in capitals for each argument: "wait pref KEY VALUE". The last argument takes the
    /// rest of the line.
    std::string_view usage;
    void (*run)(Player& player, const Arguments& arguments);
};

/// Makes steps known to scripts. Each file of steps/ has one of these at namespace scope.
struct StepTable {
    StepTable(std::initializer_list<Step> steps);

    static const std::vector<Step>& All();
};

template <class Number>
Number NumberIn(std::string_view argument) {
    if (const auto number = Engine::ParseNumber<Number>(argument)) {
        return *number;
    }
    throw std::runtime_error("'" + std::string(argument) + "' is not a number");
}

} // namespace Autoplay
