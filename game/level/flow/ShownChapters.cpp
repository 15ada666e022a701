/*
 * Keeps one flag per chapter as a JSON array in the preferences. Reading and changing both go
 * through Load, which makes the list long enough for the chapter asked about.
 */
#include "game/level/flow/ShownChapters.h"

#include "engine/core/Json.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefsKeys.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tamberlo::Game {

namespace {

constexpr auto& Key = PrefsKeys::STORY_END_POPUP_SHOWN_LIST_KEY;
constexpr std::size_t StoredChapters = 30;

/// At least `chapters` entries. What is missing or damaged reads false.
std::vector<bool> Load(std::size_t chapters) {
    // With exceptions off, broken text gives a discarded value, which is no array, so every flag
    // reads false.
    const auto stored = Engine::Json::parse(Engine::Prefs::GetString(Key), nullptr, false);
    std::vector<bool> shown;
    if (stored.is_array()) {
        std::ranges::transform(stored, std::back_inserter(shown), [](const auto& entry) { return entry == true; });
    }
    shown.resize(std::max({shown.size(), chapters, StoredChapters}));
    return shown;
}

void Store(const std::vector<bool>& shown) {
    Engine::Prefs::SetString(Key, Engine::ToText(shown));
}

} // namespace

void ShownChapters::CreateIfMissing(const std::vector<int>& chapterEnds, int lastOpenedLevel) {
    if (Engine::Prefs::HasKey(Key)) {
        return;
    }
    std::vector<bool> shown(StoredChapters);
    for (std::size_t chapter = 0; chapter < std::min(chapterEnds.size(), StoredChapters); ++chapter) {
        // With chapter ends 10 and 20 and last opened level 20, chapter 0 counts as seen but
        // chapter 1 does not, as level 20 may still be unfinished.
        shown[chapter] = chapterEnds[chapter] < lastOpenedLevel;
    }
    Store(shown);
}

bool ShownChapters::Contains(int chapter) {
    // Chapter 30 asks for 31 entries, so the index is in range.
    return Load(chapter + 1)[chapter];
}

void ShownChapters::Add(int chapter) {
    std::vector<bool> shown = Load(chapter + 1);
    shown[chapter] = true;
    Store(shown);
}

} // namespace Tamberlo::Game
