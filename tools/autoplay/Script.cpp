/*
 * Turns script text into a list of steps with their arguments, then runs them in order. The
 * constructor matches each line against the whole step table, so an unknown step shows before
 * anything is played. Lines point into that table, so no step may be registered once a script
 * exists.
 */
#include "tools/autoplay/Script.h"

#include <fmt/format.h>

#include <exception>
#include <optional>

namespace Autoplay {

namespace {

std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    text = Engine::Trim(text.substr(word.size()));
    return word;
}

std::optional<Arguments> Match(std::string_view usage, std::string_view line) {
    Arguments arguments;
    while (!usage.empty() && !line.empty()) {
        const std::string_view expected = TakeWord(usage);
        // A word equal to its own upper case is an argument. "wait pref KEY VALUE" against "wait
        // pref name a b" gives "name" and "a b".
        if (expected == Engine::ToUpper(expected)) {
            arguments.emplace_back(usage.empty() ? std::exchange(line, "") : TakeWord(line));
        } else if (TakeWord(line) != expected) {
            return std::nullopt;
        }
    }
    // Words left over on either side mean no match.
    return usage.empty() && line.empty() ? std::optional(arguments) : std::nullopt;
}

} // namespace

Script::Script(std::string_view text, std::string_view file) {
    int number = 0;
    for (const std::string_view whole : Engine::Split(text, '\n')) {
        ++number;
        // Past the start of a line only a space before "#" opens a comment, so "a#b" stays whole.
        // When find gives npos, substr keeps the full line.
        const std::string_view line = Engine::Trim(whole.substr(0, whole.starts_with('#') ? 0 : whole.find(" #")));
        if (line.empty()) {
            continue;
        }
        // The step with the fewest arguments is the one with the most words in common.
        Line best{.place = fmt::format("{}:{}: {}", file, number, line), .step = nullptr};
        for (const Step& step : StepTable::All()) {
            // On a tie the step registered first stays.
            if (auto arguments = Match(step.usage, line);
                arguments && (!best.step || arguments->size() < best.arguments.size())) {
                best.step = &step;
                best.arguments = std::move(*arguments);
            }
        }
        if (!best.step) {
            throw std::runtime_error(best.place + ": there is no such step");
        }
        _lines.push_back(std::move(best));
    }
}

void Script::Play(Player& player) const {
    for (const Line& line : _lines) {
        try {
            line.step->run(player, line.arguments);
        } catch (const std::exception&) {
            std::throw_with_nested(std::runtime_error(line.place));
        }
    }
}

} // namespace Autoplay
