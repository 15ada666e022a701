/*
 * Converts between a vector of integers and its bracketed text. One piece that is not a number
 * rejects the entire text, so a caller doesn't get half a list.
 */
#include "game/core/IntList.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Tamberlo::Game {

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    text = Engine::Trim(text);
    if (!text.starts_with('[') || !text.ends_with(']')) {
        return std::nullopt;
    }
    // The shortest text to get here is "[]", so the subtraction can't wrap below zero.
    const std::string_view inside = Engine::Trim(text.substr(1, text.size() - 2));
    std::vector<int> list;
    if (inside.empty()) {
        return list;
    }
    for (const std::string_view piece : Engine::Split(inside, ',')) {
        const auto number = Engine::ParseNumber<int>(piece);
        if (!number) {
            return std::nullopt;
        }
        list.push_back(*number);
    }
    return list;
}

std::string ToJsonText(const std::vector<int>& list) {
    return fmt::format("[{}]", fmt::join(list, ","));
}

} // namespace Tamberlo::Game
