#pragma once

#include "engine/core/Json.h"
#include "engine/storage/Database.h"

#include <filesystem>
#include <memory>
#include <mutex>

namespace LocalServer {

class Users;

/// Every user's profile values, in SQLite. For any thread.
class Attributes {
public:
    /// Without `setsRegistrationTime`, "regTS" is what the user wrote, as any other attribute.
    Attributes(const std::filesystem::path& file, Users& users, bool setsRegistrationTime = true);

    /// An object of all attributes. Those never written are 0, false or empty, but for "regTS" when the registration
    /// sets it. Throws for a user who does not exist.
    Engine::Json Of(int userId);
    /// Only what the user holds: the attributes written, and "regTS" when the registration sets it. Throws as Of does.
    Engine::Json Held(int userId);

    /// Stores an object of values, all or none, and moves "_version" and "_ts" on. Null stands for an empty value.
    /// Throws for a key that is unknown or read-only, and for a value of the wrong type.
    void Set(int userId, const Engine::Json& values);

private:
    Users& _users;
    bool _setsRegistrationTime;
    std::recursive_mutex _mutex;
    std::unique_ptr<Engine::Database> _database;
};

} // namespace LocalServer
