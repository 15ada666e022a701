#pragma once

#include "engine/storage/Database.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace LocalServer {

/// What a device logs in with.
struct Credentials {
    std::string uid;
    std::string password;
};

/// A player's identity at an outside provider, such as a device or a social network.
struct Account {
    std::string provider;
    std::string login;
};

/// The backend's users, with their credentials and bound accounts, in SQLite. For any thread.
class Users {
public:
    explicit Users(const std::filesystem::path& file);

    /// The id of a new user.
    int Create();
    bool Exists(int userId);
    static std::string NameOf(int userId);
    /// When the user was made, in Unix seconds.
    std::int64_t RegistrationTime(int userId);

    /// Only hashes are stored, so each device that joins a user gets credentials of its own.
    Credentials IssueCredentials(int userId);
    bool Knows(const std::string& uid);
    std::optional<int> Authenticate(const Credentials& credentials);

    /// Takes the account from any user who had it.
    void Bind(const Account& account, int userId);
    std::optional<int> OwnerOf(const Account& account);

    /// A token such as support would hand out, with which one device can become this user.
    std::string IssueRestoreToken(int userId);
    std::optional<int> ClaimRestoreToken(const std::string& token);

private:
    /// Runs a statement and gives the number in its first row.
    std::optional<std::int64_t> Run(std::string_view sql, std::initializer_list<Engine::Database::Value> values);

    std::mutex _mutex;
    std::unique_ptr<Engine::Database> _database;
};

} // namespace LocalServer
