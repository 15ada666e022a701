/*
 * Turns a time span into localized text, choosing the unit by its length and the word form by the
 * number.
 */
#include "game/meta/heist/HeistTime.h"

#include "game/core/localization/LocalizationController.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tamberlo::Game {

namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;

constexpr std::string_view DaysKey = "TIME_DAYS";
constexpr std::string_view HoursKey = "TIME_HOURS";

/// The three forms are those of Russian, which other languages fill as they need.
std::string Postfix(std::string_view key, std::int64_t count) {
    if (count <= 0) {
        return {};
    }
    // Brings 21 to 40 down to 1 to 20, since those numbers take the same forms: 21 goes with 1 and
    // 24 with 4, while 11 stays 11 and takes the third form.
    const std::int64_t ending = count > 20 ? count - 20 : count;
    const int form = ending == 1 ? 1 : ending <= 4 ? 2 : 3;
    return LocalizationController::GetString(fmt::format("{}_{}", key, form));
}

std::string WithPostfix(std::string_view key, std::int64_t count) {
    return fmt::format("{} {}", count, Postfix(key, count));
}

} // namespace

std::string DaysPostfix(Engine::Seconds span) {
    return Postfix(DaysKey, floor<days>(span).count());
}

std::string HoursPostfix(Engine::Seconds span) {
    return Postfix(HoursKey, floor<hours>(span).count() % 24);
}

std::string HeistTimeText(Engine::Seconds span) {
    if (span > 24h) {
        // The started day counts as a whole one: 25 hours hold 1 full day and show as 2.
        return WithPostfix(DaysKey, floor<days>(span).count() + 1);
    }
    if (span > 1h && span < 24h) {
        return WithPostfix(HoursKey, floor<hours>(span).count() + 1);
    }
    if (span < 1h) {
        // A wait that is already over stays at zero instead of going negative. 125.9 seconds are
        // cut to 125 and give "2:05".
        const auto seconds = static_cast<int>(std::max(span.count(), 0.0));
        return fmt::format("{}:{:02} ", seconds / 60, seconds % 60);
    }
    return " ";
}

} // namespace Tamberlo::Game
