#include "server/backend/Users.h"

#include "server/backend/Secrets.h"

namespace LocalServer {
namespace {

void CreateTables(Engine::Database& database) {
    for (const std::string table : {
             "users(id INTEGER PRIMARY KEY, registered INTEGER NOT NULL DEFAULT (unixepoch()))",
             "credentials(uid TEXT PRIMARY KEY, hash TEXT NOT NULL, user INTEGER NOT NULL)",
             "accounts(provider TEXT, login TEXT, user INTEGER NOT NULL, PRIMARY KEY (provider, login))",
             "restore_tokens(hash TEXT PRIMARY KEY, user INTEGER NOT NULL)",
         }) {
        database.Execute("CREATE TABLE IF NOT EXISTS " + table);
    }
}

} // namespace

Users::Users(const std::filesystem::path& file) : _database(Engine::Database::OpenOrSetAside(file, CreateTables)) {}

int Users::Create() {
    return static_cast<int>(Run("INSERT INTO users DEFAULT VALUES RETURNING id", {}).value());
}

bool Users::Exists(int userId) {
    return Run("SELECT id FROM users WHERE id = ?", {userId}).has_value();
}

std::string Users::NameOf(int userId) {
    return "Player " + std::to_string(userId);
}

std::int64_t Users::RegistrationTime(int userId) {
    return Run("SELECT registered FROM users WHERE id = ?", {userId}).value();
}

Credentials Users::IssueCredentials(int userId) {
    Credentials credentials{.uid = NewSecret(), .password = NewSecret()};
    Run("INSERT INTO credentials VALUES (?, ?, ?)", {credentials.uid, HashSecret(credentials.password), userId});
    return credentials;
}

bool Users::Knows(const std::string& uid) {
    return Run("SELECT user FROM credentials WHERE uid = ?", {uid}).has_value();
}

std::optional<int> Users::Authenticate(const Credentials& credentials) {
    return Run("SELECT user FROM credentials WHERE uid = ? AND hash = ?",
               {credentials.uid, HashSecret(credentials.password)});
}

void Users::Bind(const Account& account, int userId) {
    Run("INSERT OR REPLACE INTO accounts VALUES (?, ?, ?)", {account.provider, account.login, userId});
}

std::optional<int> Users::OwnerOf(const Account& account) {
    return Run("SELECT user FROM accounts WHERE provider = ? AND login = ?", {account.provider, account.login});
}

std::string Users::IssueRestoreToken(int userId) {
    std::string token = NewSecret();
    Run("INSERT INTO restore_tokens VALUES (?, ?)", {HashSecret(token), userId});
    return token;
}

std::optional<int> Users::ClaimRestoreToken(const std::string& token) {
    return Run("DELETE FROM restore_tokens WHERE hash = ? RETURNING user", {HashSecret(token)});
}

std::optional<std::int64_t> Users::Run(std::string_view sql, std::initializer_list<Engine::Database::Value> values) {
    const std::scoped_lock lock(_mutex);
    const auto rows = _database->Execute(sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::get<std::int64_t>(rows[0][0]));
}

} // namespace LocalServer
