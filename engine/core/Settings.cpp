#include "engine/core/Settings.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace Engine::Settings {

namespace {

struct State {
    std::mutex mutex;
    Json values = Json::object();
};

void Merge(Json& base, const Json& over, std::string_view source, const std::string& key) {
    if (!base.is_null() && std::string_view(base.type_name()) != over.type_name()) {
        throw DataError(source, key, fmt::format("expected {}, found {}", base.type_name(), over.type_name()));
    }
    if (!base.is_object()) {
        base = over;
        return;
    }
    for (const auto& [name, value] : over.items()) {
        Merge(base[name], value, source, key.empty() ? name : fmt::format("{}.{}", key, name));
    }
}

} // namespace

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
        place = &(*place)[std::string(name)];
    }
    *place = value;
}

void Overlay(const Json& values, std::string_view source) {
    State& state = Global<State>();
    const std::lock_guard lock(state.mutex);
    Merge(state.values, values, source, "");
}

void OverlayFile(const std::filesystem::path& file) {
    Overlay(ParseJson(Files::ReadOrThrow(file), file.string()), file.string());
}

} // namespace Engine::Settings
