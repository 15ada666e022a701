/*
 * Runs SQL on one SQLite file and turns failed result codes into a DatabaseError with a cause. The
 * connection opens its files through a registered file system whose writes ask the WriteGate first
 * and report a full disk when refused. Execute takes a statement from the connection's cache,
 * binds the values and copies out the rows; Transaction and OpenOrSetAside build on it. Only
 * damage makes OpenOrSetAside set the file aside and try once more.
 */
#include "engine/storage/Database.h"

#include "engine/storage/Files.h"
#include "engine/storage/WriteGate.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <map>
#include <vector>

namespace Engine {

namespace {

/// Lies behind SQLite's own record of an open file and stands in for its table of operations.
struct GatedFile {
    // Must stay the first member: Write turns file->pMethods, which points here, back into the
    // whole GatedFile.
    sqlite3_io_methods methods;
    decltype(sqlite3_io_methods::xWrite) write;
    // Not a copy: SQLite keeps the name given to xOpen valid until the file is closed.
    const char* path;

    static int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
        const auto* gated = reinterpret_cast<const GatedFile*>(file->pMethods);
        return WriteGate::Allows(gated->path) ? gated->write(file, data, size, offset) : SQLITE_FULL;
    }
};

/// The name of a file system that is the usual one, but for asking the WriteGate.
const char* GatedFileSystem() {
    static sqlite3_vfs* const usual = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs gatedSystem = *usual;
    [[maybe_unused]] static const int registration = [] {
        gatedSystem.zName = "gated";
        // SQLite allocates szOsFile bytes for each open file; the extra ones at the end hold the
        // GatedFile that xOpen puts there.
        gatedSystem.szOsFile += sizeof(GatedFile);
        gatedSystem.xOpen = [](sqlite3_vfs*, const char* path, sqlite3_file* file, int flags, int* outFlags) {
            const int result = usual->xOpen(usual, path, file, flags, outFlags);
            if (result == SQLITE_OK) {
                auto* gated = new (reinterpret_cast<char*>(file) + usual->szOsFile)
                    GatedFile{*file->pMethods, file->pMethods->xWrite, path ? path : ""};
                gated->methods.xWrite = GatedFile::Write;
                file->pMethods = &gated->methods;
            }
            return result;
        };
        // Zero keeps the usual system the default, so only a connection that names this one is
        // gated.
        return sqlite3_vfs_register(&gatedSystem, 0);
    }();
    return gatedSystem.zName;
}

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes SQLite point to the text instead of copying it, so the value must
        // live until the stepping ends, as Execute's argument list does.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

Database::Value Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        // Text and blobs both become strings. An empty blob gives a null pointer and length 0,
        // which makes an empty string.
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, index));
    }
}

} // namespace

struct Database::Connection {
    std::string file;
    sqlite3* handle = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;

    // Statements go first, since sqlite3_close refuses a handle that still has unfinalized ones
    // and would leave it open.
    ~Connection() {
        for (const auto& [sql, statement] : statements) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(handle);
    }

    int Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
            throw DatabaseError(fmt::format("{}: {}", file, sqlite3_errmsg(handle)), CauseOf(result));
        }
        return result;
    }

    DatabaseError::Cause CauseOf(int result) const {
        // Extended codes carry the basic one in their low byte: SQLITE_IOERR_WRITE is 778, and 778
        // & 0xff is 10, SQLITE_IOERR.
        switch (result & 0xff) {
        // Our statements are sound, so a plain error means that the tables are not the ones we made.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR: return DatabaseError::Cause::Damaged;
        case SQLITE_FULL: return DatabaseError::Cause::DiskFull;
        // A write that the system refuses for want of room, such as that of the journal's shared memory, comes so.
        case SQLITE_IOERR:
            return sqlite3_system_errno(handle) == ENOSPC ? DatabaseError::Cause::DiskFull
                                                          : DatabaseError::Cause::Other;
        default: return DatabaseError::Cause::Other;
        }
    }

    // The SQL text is the key and entries stay until the connection ends, so varying values belong
    // in "?" marks, not in the text. SQL that does not compile throws before it is stored.
    sqlite3_stmt* Prepared(std::string_view sql) {
        if (const auto found = statements.find(sql); found != statements.end()) {
            return found->second;
        }
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
        return statements.emplace(sql, statement).first->second;
    }
};

Database::Database(const std::filesystem::path& file) : _connection(std::make_unique<Connection>()) {
    _connection->file = file.string();
    _connection->Check(sqlite3_open_v2(file.c_str(), &_connection->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                       GatedFileSystem()));
    sqlite3_busy_timeout(_connection->handle, 1000);
    Execute("PRAGMA journal_mode = WAL");
    // A commit then survives the death of the process at once, and a power cut as soon as the system has written it.
    Execute("PRAGMA synchronous = NORMAL");
}

Database::~Database() = default;

std::unique_ptr<Database> Database::OpenOrSetAside(const std::filesystem::path& file,
                                                   const std::function<void(Database&)>& prepare) {
    const auto open = [&] {
        auto database = std::make_unique<Database>(file);
        if (database->Execute("PRAGMA quick_check(1)") != std::vector<Row>{{"ok"}}) {
            throw DatabaseError("its pages are inconsistent", DatabaseError::Cause::Damaged);
        }
        prepare(*database);
        return database;
    };
    // What a failed open made holds nothing, but would be in the way of the next start, or of whoever looks.
    std::vector<std::filesystem::path> made;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::path part = file.string() + suffix; !Files::Exists(part)) {
            made.push_back(std::move(part));
        }
    }
    try {
        try {
            return open();
        } catch (const DatabaseError& error) {
            // The failed Database is already destroyed here, so its file is closed before the
            // rename. A full disk or missing rights say nothing against the content, so such
            // errors pass on.
            if (!error.IsDamaged() || !Files::SetAside(file, error.what())) {
                throw;
            }
        }
        // Left under its name, the journal would be taken for that of the new, empty database, and
        // its pages could be replayed into it.
        if (const std::filesystem::path journal = file.string() + "-wal"; Files::Exists(journal)) {
            Files::SetAside(journal, "it belongs to a damaged database");
        }
        return open();
    } catch (...) {
        for (const std::filesystem::path& part : made) {
            Files::Remove(part);
        }
        throw;
    }
}

std::vector<Database::Row> Database::Execute(std::string_view sql, std::initializer_list<Value> values) {
    // Reset instead of finalized, on return and on a throw alike, so that the cached statement can
    // be bound again and holds no read lock.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(_connection->Prepared(sql), sqlite3_reset);
    int index = 0;
    for (const Value& value : values) {
        _connection->Check(Bind(statement.get(), ++index, value));
    }
    std::vector<Row> rows;
    while (_connection->Check(sqlite3_step(statement.get())) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
            row.push_back(Column(statement.get(), column));
        }
    }
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    // Takes the write lock now, so that a busy database fails before the work has run. Outside the
    // try, since a failed BEGIN has nothing to roll back. Transactions do not nest: a BEGIN inside
    // one throws.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // SQLite has rolled back by itself after some failures, so this one may fail harmlessly.
        sqlite3_exec(_connection->handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace Engine
