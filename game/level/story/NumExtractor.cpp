/*
 * Collects the numbers in a text by stepping from one run of digits to the next; any other
 * character, a minus sign included, only separates them.
 */
#include "game/level/story/NumExtractor.h"

#include "engine/core/Strings.h"

#include <limits>

namespace Tamberlo::Game {

std::vector<int> NumExtractor(std::string_view text) {
    constexpr std::string_view Digits = "0123456789";
    std::vector<int> numbers;
    for (std::size_t start = text.find_first_of(Digits); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_not_of(Digits, start);
        numbers.push_back(
            Engine::ParseNumber<int>(text.substr(start, end - start)).value_or(std::numeric_limits<int>::max()));
        // When the text ends in a digit, `end` is npos: `substr` has taken the rest, and this
        // search finds nothing, which ends the loop.
        start = text.find_first_of(Digits, end);
    }
    return numbers;
}

} // namespace Tamberlo::Game
