/*
 * Holds the preferences in memory and writes changes to a database table in batches. Open loads
 * the table into `values`; the getters read that map alone, while setters and deletions change it
 * and note the key in `unsaved`. Save writes the noted keys in one transaction and forgets them
 * after the commit. A counter puts off saves within SaveTogether until the outermost call ends.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/storage/Database.h"

#include <map>
#include <set>

namespace Engine::Prefs {

namespace {

struct State {
    std::unique_ptr<Database> database;
    std::map<std::string, Database::Value, std::less<>> values;
    // Names only: at the next save a key still in `values` is written and one that is gone is
    // deleted. Setting and then deleting a key thus leaves a single DELETE.
    std::set<std::string, std::less<>> unsaved;
    int savesPutOff = 0;
};

template <class T>
const T* Find(std::string_view key) {
    const auto& values = Global<State>().values;
    const auto found = values.find(key);
    // A value of another type gives null too, so HasKey can be true where a getter returns its
    // fallback.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Database::Value value) {
    State& state = Global<State>();
    state.values.insert_or_assign(std::string(key), std::move(value));
    state.unsaved.emplace(key);
}

void WriteUnsaved(const State& state) {
    for (const std::string& key : state.unsaved) {
        if (const auto found = state.values.find(key); found != state.values.end()) {
            state.database->Execute("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, found->second});
        } else {
            state.database->Execute("DELETE FROM prefs WHERE key = ?", {key});
        }
    }
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    const auto* value = Find<std::int64_t>(key);
    return value ? static_cast<int>(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return Global<State>().values.contains(key);
}

void DeleteKey(std::string_view key) {
    State& state = Global<State>();
    if (auto removed = state.values.extract(std::string(key))) {
        state.unsaved.insert(std::move(removed.key()));
    }
}

void DeleteAll() {
    State& state = Global<State>();
    for (const auto& [key, value] : std::exchange(state.values, {})) {
        state.unsaved.insert(key);
    }
}

bool Save() {
    State& state = Global<State>();
    if (state.savesPutOff > 0 || state.unsaved.empty()) {
        return true;
    }
    if (!state.database) {
        return false;
    }
    try {
        state.database->Transaction([&state] { WriteUnsaved(state); });
        state.unsaved.clear();
        return true;
    } catch (const DatabaseError& error) {
        Log::Error("[Prefs] Cannot save: {}", error.what());
        return false;
    }
}

bool SaveTogether(const std::function<void()>& work) {
    int& savesPutOff = Global<State>().savesPutOff;
    ++savesPutOff;
    try {
        work();
    } catch (...) {
        // No save follows a throw, but the changes stay in memory and go out with the next one.
        --savesPutOff;
        throw;
    }
    --savesPutOff;
    return Save();
}

void Open(const std::filesystem::path& file) {
    State& state = Global<State>();
    // Drops unsaved changes and the put-off count as well, so Open must not run inside
    // SaveTogether.
    state = {};
    state.database = Database::OpenOrSetAside(file, [&state](Database& database) {
        // `value` has no declared type, so SQLite keeps the type that was bound, and the getters
        // find it again after a restart.
        database.Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        // Execute returns only complete results, so a failed read has added nothing to `values`
        // when OpenOrSetAside runs this a second time.
        for (Database::Row& row : database.Execute("SELECT key, value FROM prefs")) {
            if (auto* key = std::get_if<std::string>(&row[0])) {
                state.values.emplace(std::move(*key), std::move(row[1]));
            }
        }
    });
}

} // namespace Engine::Prefs
