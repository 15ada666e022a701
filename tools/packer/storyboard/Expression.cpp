/*
 * Computes a formula in one pass from left to right by recursive descent. Sums call products,
 * products call terms, and a term that opens a bracket calls the sum again, which gives * and /
 * their precedence. All of them eat from the front of the same remaining text and share one flag
 * for failure, so a fault does not stop the descent but voids the result at the end.
 */
#include "tools/packer/storyboard/Expression.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace Packer {

namespace {

class Parser {
public:
    Parser(std::string_view text, const NameLookup& lookUp) : _rest(text), _lookUp(lookUp) {}

    std::optional<float> Whole() {
        // This must run first, as it uses up the text and settles the flag. The check for a finite
        // value turns "1/0" into none.
        const float value = Sum();
        return _sound && _rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }

private:
    bool Skip(char symbol) {
        const bool found = _rest.starts_with(symbol);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    float Need(std::optional<float> value) {
        // Once cleared, the flag stays cleared. The 1 below merely lets the parsing run on.
        _sound = _sound && value;
        return value.value_or(1);
    }

    float Sum() {
        float value = Product();
        // In "5-2*3" the second product reads -2*3, so the sum is 5 + -6 = -1.
        while (_rest.starts_with('+') || _rest.starts_with('-')) {
            value += Product(); // The sign is read as part of the term.
        }
        return value;
    }

    float Product() {
        float value = Term();
        while (true) {
            if (Skip('*')) {
                value *= Term();
            } else if (Skip('/')) {
                value /= Term();
            } else {
                return value;
            }
        }
    }

    float Term() {
        if (Skip('+')) {
            return Term();
        }
        if (Skip('-')) {
            return -Term();
        }
        const std::string_view word = _rest.substr(0, _rest.find_first_of("+-*/(),"));
        _rest.remove_prefix(word.size());
        if (!Skip('(')) {
            const auto number = Engine::ParseNumber<float>(word);
            return Need(number ? number : _lookUp(word));
        }
        const float first = Sum();
        const auto second = Skip(',') ? std::optional(Sum()) : std::nullopt;
        return Need(Skip(')') ? Apply(word, first, second) : std::nullopt);
    }

    static std::optional<float> Apply(std::string_view function, float first, std::optional<float> second) {
        if (second && (function == "min" || function == "max")) {
            return function == "min" ? std::min(first, *second) : std::max(first, *second);
        }
        if (!second && (function == "abs" || function == "sign")) {
            // With copysign, sign(0) is 1 and not 0.
            return function == "abs" ? std::abs(first) : std::copysign(1.0F, first);
        }
        // An empty name means plain brackets: "(2)" is 2, while "(1,2)" or an unknown function
        // gives none.
        return !second && function.empty() ? std::optional(first) : std::nullopt;
    }

    std::string_view _rest;
    const NameLookup& _lookUp;
    bool _sound = true;
};

} // namespace

std::optional<float> Evaluate(std::string_view text, const NameLookup& lookUp) {
    return Parser(text, lookUp).Whole();
}

} // namespace Packer
