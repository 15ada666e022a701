/*
 * Stores each user's attributes as rows of JSON text and checks values before they are written. A
 * full read lays three layers over each other: the empty values, the zero version and time, and
 * what the user holds. Writes replace rows in one transaction and advance the version, under the
 * same lock that guards reads.
 */
#include "server/attributes/Attributes.h"

#include "server/backend/Users.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace LocalServer {
namespace {

using Engine::Json;

/// The attributes that a client may write, each with its empty value.
const Json& Writable() {
    // Each value serves both as the default and as the pattern for the type check. "_version" and
    // "_ts" are absent, which is what makes them read-only to clients.
    static const Json empty = {{"lastOpenedLevel", 0},
                               {"softCurrencyCount", 0},
                               {"hasPaid", false},
                               {"completedLevelsForPrize", 0},
                               {"rewardedID", 0},
                               {"facebook", ""},
                               {"equipedItems", ""},
                               {"items", ""},
                               {"regTS", 0},
                               {"levelsPerfectCount", 0},
                               {"gameTime", 0},
                               {"adImpressions", 0},
                               {"coinsSpent", 0},
                               {"dailyBonusReceivedTS", 0},
                               {"dailyBonusDay", 0},
                               {"premiumProgress", Json::array()},
                               {"premiumCompleted", Json::array()}};
    return empty;
}

bool IsInt32(const Json& value) {
    // The conversion narrows, and the comparison shows whether the value survived: 2147483647
    // does, while 2147483648 becomes -2147483648 and is refused. A 1.0 fails earlier, as it is no
    // integer.
    return value.is_number_integer() && value == value.get<std::int32_t>();
}

Json Checked(const std::string& key, const Json& value) {
    // Throws for a key that is not in the table.
    const Json& empty = Writable().at(key);
    if (value.is_null()) {
        return empty;
    }
    const bool fits = empty.is_number() ? IsInt32(value) : value.type() == empty.type();
    // An array has to consist of 32-bit integers; an empty one passes.
    if (!fits || (value.is_array() && !std::ranges::all_of(value, IsInt32))) {
        throw std::invalid_argument("a value of the wrong type for " + key);
    }
    return value;
}

void CreateTable(Engine::Database& database) {
    // The primary key makes INSERT OR REPLACE in Set overwrite a user's earlier value instead of
    // adding a second row.
    database.Execute("CREATE TABLE IF NOT EXISTS attributes(user INTEGER, key TEXT, value TEXT NOT NULL, "
                     "PRIMARY KEY (user, key))");
}

} // namespace

Attributes::Attributes(const std::filesystem::path& file, Users& users, bool setsRegistrationTime)
    : _users(users),
      _setsRegistrationTime(setsRegistrationTime),
      _database(Engine::Database::OpenOrSetAside(file, CreateTable)) {}

Json Attributes::Of(int userId) {
    Json values = Writable();
    values.update({{"_version", 0}, {"_ts", 0}});
    // Comes last, so that stored values win over the defaults.
    values.update(Held(userId));
    return values;
}

Json Attributes::Held(int userId) {
    const std::int64_t registered = _users.RegistrationTime(userId); // Throws for a user who does not exist.
    // Set before the rows are read, so a "regTS" that the user wrote replaces the registration
    // time.
    Json values = _setsRegistrationTime ? Json{{"regTS", registered}} : Json::object();
    const std::scoped_lock lock(_mutex);
    for (const auto& row : _database->Execute("SELECT key, value FROM attributes WHERE user = ?", {userId})) {
        values[std::get<std::string>(row[0])] = Json::parse(std::get<std::string>(row[1]));
    }
    return values;
}

void Attributes::Set(int userId, const Json& values) {
    Json changes;
    for (const auto& [key, value] : values.items()) {
        // All values are checked before the first write; one bad value throws and leaves the store
        // untouched.
        changes[key] = Checked(key, value);
    }
    // Held from reading the version to storing the next, so two writers cannot take the same
    // number. Of locks again through Held, hence the recursive mutex.
    const std::scoped_lock lock(_mutex);
    // A user without rows has version 0, so the first Set stores 1. Even an empty set of values
    // moves it on.
    changes["_version"] = Of(userId)["_version"].get<int>() + 1;
    changes["_ts"] = std::get<std::int64_t>(_database->Execute("SELECT unixepoch()")[0][0]);
    _database->Transaction([&] {
        for (const auto& change : changes.items()) {
            _database->Execute("INSERT OR REPLACE INTO attributes VALUES (?, ?, ?)",
                               {userId, change.key(), Engine::ToText(change.value())});
        }
    });
}

} // namespace LocalServer
