#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class DatabaseError : public std::runtime_error {
public:
    enum class Cause { Damaged, DiskFull, Other };

    DatabaseError(const std::string& message, Cause cause) : std::runtime_error(message), _cause(cause) {}

    /// True when the file's content is at fault, not the disk or the access rights.
    bool IsDamaged() const { return _cause == Cause::Damaged; }

    /// True when the disk has no room for what had to be written.
    bool IsDiskFull() const { return _cause == Cause::DiskFull; }

private:
    Cause _cause;
};

/// A SQLite file in WAL mode, whose writes pass the WriteGate. Failures throw a DatabaseError. For one thread at a
/// time.
class Database {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Opens the file, checks it, and runs `prepare` to make or read its tables. A file that turns out to be damaged
    /// is set aside and reported, and an empty one takes its place. An open that fails removes the files it made.
    static std::unique_ptr<Database> OpenOrSetAside(const std::filesystem::path& file,
                                                    const std::function<void(Database&)>& prepare);

    /// Runs one statement with a value for each "?", and gives its rows.
    std::vector<Row> Execute(std::string_view sql, std::initializer_list<Value> values = {});

    /// Commits all that the work does, or none of it.
    void Transaction(const std::function<void()>& work);

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
};

} // namespace Engine
