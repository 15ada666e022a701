/*
 * Keeps one tree of JSON values and answers dotted keys by walking it name by name. Overlay lays a
 * second tree over it through Merge, which compares types, runs checks and joins objects key by
 * key, while Set writes past all of that. Values, checks and the unknown-key switch share one
 * State and one lock, so the helpers that take a State expect the lock to be held. Limits affect
 * later overlays and do not look at values already present.
 */
#include "engine/core/Settings.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace Engine::Settings {

namespace {

struct State {
    std::mutex mutex;
    // An object from the start, not null: Merge would skip the type test on a null root and
    // replace it whole.
    Json values = Json::object();
    std::map<std::string, Check, std::less<>> checks;
    bool refusesUnknownKeys = false;
};

/// A settings file is a few KB.
constexpr std::size_t LargestFile = std::size_t{1} << 20;

/// What is wrong with the value for the range, if anything.
std::optional<std::string> Refusal(const Json& value, const Range& range) {
    if (value.is_number()) {
        const double number = value.get<double>();
        // A whole range goes by how the number is written: 3.0 is stored as floating point and
        // refused even though 3 would pass.
        if ((!range.whole || value.is_number_integer()) && number >= range.lowest && number <= range.highest) {
            return std::nullopt;
        }
    }
    const std::string_view kind = range.whole ? "a whole number" : "a number";
    const std::string found = value.is_number() ? value.dump() : value.type_name();
    // The default upper bound counts as no bound and is left out of the message.
    return range.highest == Range{}.highest
               ? fmt::format("expected {} of at least {}, found {}", kind, range.lowest, found)
               : fmt::format("expected {} from {} to {}, found {}", kind, range.lowest, range.highest, found);
}

/// What is wrong with a value that stands where the expected one does, if its type differs.
std::optional<std::string> TypeRefusal(const Json& expected, const Json& value) {
    // The names are compared because JSON has several number types that all read "number", so a
    // default of 1 can be replaced by 1.5.
    if (std::string_view(expected.type_name()) == value.type_name()) {
        return std::nullopt;
    }
    return fmt::format("expected {}, found {}", expected.type_name(), value.type_name());
}

// The exact key wins over the wildcard. For "ads.units.banner" it tries that key and then
// "ads.units.*"; a key without a dot has no wildcard. The pointer leads into the map, so it is
// good only while the lock is held.
const Check* CheckOf(const State& state, const std::string& key) {
    auto found = state.checks.find(key);
    if (const std::size_t dot = key.rfind('.'); found == state.checks.end() && dot != std::string::npos) {
        found = state.checks.find(key.substr(0, dot) + ".*");
    }
    return found == state.checks.end() ? nullptr : &found->second;
}

void Merge(State& state, Json& base, const Json& over, std::string_view source, const std::string& key) {
    // A null base means that there is no default, so there is no type to compare with.
    if (const auto refusal = base.is_null() ? std::nullopt : TypeRefusal(base, over)) {
        throw DataError(source, key, *refusal);
    }
    if (const Check* check = CheckOf(state, key)) {
        if (const auto refusal = (*check)(over)) {
            throw DataError(source, key, *refusal);
        }
    }
    // Anything but an object, arrays included, is replaced whole. Objects fall through to the
    // loop, which keeps the names that the new values do not mention.
    if (!base.is_object()) {
        base = over;
        return;
    }
    for (const auto& [name, value] : over.items()) {
        const std::string path = key.empty() ? name : fmt::format("{}.{}", key, name);
        // This has to come before base[name] below, which creates the missing entry and would make
        // every key look known.
        if (state.refusesUnknownKeys && !base.contains(name) && !CheckOf(state, path)) {
            throw DataError(source, path, "unknown key");
        }
        Merge(state, base[name], value, source, path);
    }
}

} // namespace

// Gives a copy, made while the lock is still held, so the caller can read it without the lock. A
// path that goes on below a plain value finds nothing and gives null.
Json Get(std::string_view key) {
    State& state = Global<State>();
    const std::lock_guard lock(state.mutex);
    const Json* value = &state.values;
    for (const std::string_view name : Split(key, '.')) {
        const auto found = value->find(std::string(name));
        if (found == value->end()) {
            return nullptr;
        }
        value = &*found;
    }
    return *value;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json value = Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const Json value = Get(key);
    // A number written as 2.0 is no integer here and gives the fallback; GetDouble takes both
    // kinds.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

double GetDouble(std::string_view key, double fallback) {
    const Json value = Get(key);
    return value.is_number() ? value.get<double>() : fallback;
}

bool GetBool(std::string_view key, bool fallback) {
    const Json value = Get(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

void Set(std::string_view key, const Json& value) {
    State& state = Global<State>();
    const std::lock_guard lock(state.mutex);
    Json* place = &state.values;
    for (const std::string_view name : Split(key, '.')) {
        // Indexing a null or missing entry makes it an object, so the levels on the way to a new
        // key come into being here.
        place = &(*place)[std::string(name)];
    }
    *place = value;
}

Check Within(Range range) {
    return [range](const Json& value) { return Refusal(value, range); };
}

Check Like(Json example) {
    return [example = std::move(example)](const Json& value) { return TypeRefusal(example, value); };
}

void Limit(std::string_view key, Check check) {
    State& state = Global<State>();
    const std::lock_guard lock(state.mutex);
    // A second limit on the same key replaces the first.
    state.checks.insert_or_assign(std::string(key), std::move(check));
}

void Limit(std::string_view key, Range range) {
    // Takes no lock itself, as the other Limit does and the mutex cannot be locked twice by one
    // thread.
    Limit(key, Within(range));
}

void RefuseUnknownKeys() {
    State& state = Global<State>();
    const std::lock_guard lock(state.mutex);
    state.refusesUnknownKeys = true;
}

void Overlay(const Json& values, std::string_view source) {
    State& state = Global<State>();
    const std::lock_guard lock(state.mutex);
    // The empty key stands for the root, so that top-level names get no leading dot.
    Merge(state, state.values, values, source, "");
}

void OverlayFile(const std::filesystem::path& file) {
    Overlay(ParseJson(Files::ReadRegular(file, LargestFile), file.string()), file.string());
}

} // namespace Engine::Settings
