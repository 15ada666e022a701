/*
 * Stores each bought choice as a text entry: bundle 12, stage 3 gives "action_12_3". The list is
 * read once, on construction, and Add writes it back whole.
 */
#include "game/level/flow/UsedAdVariants.h"

#include "engine/core/Json.h"
#include "game/core/PlayerPrefsHelper.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tamberlo::Game {

namespace {

constexpr char Key[] = "usedAdVariants";

std::string Entry(int bundleId, int stage) {
    return fmt::format("action_{}_{}", bundleId, stage);
}

} // namespace

UsedAdVariants::UsedAdVariants() {
    const auto stored = Engine::Json::parse(PlayerPrefsHelper::GetString(Key), nullptr, false);
    // Text that is missing or is not an array counts as an empty list, and entries that are not
    // strings are dropped.
    for (const Engine::Json& entry : stored.is_array() ? stored : Engine::Json::array()) {
        if (entry.is_string()) {
            _entries.push_back(entry);
        }
    }
}

bool UsedAdVariants::Contains(int bundleId, int stage) const {
    return std::ranges::find(_entries, Entry(bundleId, stage)) != _entries.end();
}

void UsedAdVariants::Add(int bundleId, int stage) {
    _entries.push_back(Entry(bundleId, stage));
    PlayerPrefsHelper::SetString(Key, Engine::ToText(_entries));
}

} // namespace Tamberlo::Game
