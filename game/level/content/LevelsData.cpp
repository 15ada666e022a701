/*
 * Parses the level-links JSON into a list of level and bundle pairs and searches that list in both
 * directions. Read reports a problem by raising a data error, which Parse catches, logs and turns
 * into an empty result, so a table is taken whole or not at all.
 */
#include "game/level/content/LevelsData.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tamberlo::Game {

namespace {

// Unknown members are let through: a newer server may add some.
LevelsData Read(const Engine::Field& table) {
    LevelsData data;
    Engine::Fields fields(table);
    fields("version", data.version)("levelCount", data.levelCount);
    // Each member's name is the level and its value the bundle id: "12": 40 becomes the pair {12,
    // 40}. One name that is not a number rejects the whole table.
    for (const auto& [name, bundleId] : fields.TakeRequired("levelLinks").Members()) {
        const auto level = Engine::ParseNumber<int>(name);
        if (!level) {
            bundleId.Fail("the name is not a level number");
        }
        data.levelLinks.push_back({*level, bundleId.As<int>()});
    }
    // Callers may rely on a parsed table having at least one link and a level count of 1 or more.
    if (data.levelLinks.empty() || data.levelCount < 1) {
        table.Fail("the table has no levels");
    }
    return data;
}

} // namespace

std::optional<LevelsData> LevelsData::Parse(std::string_view text, const std::string& source) {
    try {
        const Engine::FieldContext context{.file = source};
        return Read(Engine::Field(Engine::ParseJson(text, source), context));
    } catch (const Engine::DataError& error) {
        Engine::Log::Error("[LevelsData] {}", error.what());
        return std::nullopt;
    }
}

std::optional<int> LevelsData::FindBundleId(int level) const {
    const auto link = std::ranges::find(levelLinks, level, &LevelLink::level);
    return link == levelLinks.end() ? std::nullopt : std::optional(link->bundleId);
}

std::optional<int> LevelsData::FindLevel(int bundleId) const {
    const auto link = std::ranges::find(levelLinks, bundleId, &LevelLink::bundleId);
    return link == levelLinks.end() ? std::nullopt : std::optional(link->level);
}

} // namespace Tamberlo::Game
