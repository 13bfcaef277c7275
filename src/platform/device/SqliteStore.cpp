/*
 * Keeps preferences in an SQLite file and lets the game carry on when that file cannot be read or
 * written. ReadAll loads the values through TryToRead, and has SetAside move an unreadable file
 * away. Write, Erase and EraseAll first note their change in memory, and Flush then applies all
 * that is pending in one transaction. ReadAll belongs before the first change, because it is what
 * finds an unreadable file and decides whether Flush may touch it.
 */
#include "platform/device/SqliteStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace {

// How long SQLite keeps trying for a lock that another connection holds before it reports the file
// as busy.
constexpr int BUSY_TIMEOUT_MS = 50;

/// The ways to open the file, best first. A full disk has no room for the shared index of the write-ahead log, and
/// a read-only folder none for the log itself.
enum class Access { Shared, WithoutIndex, WithoutLog };

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}
    // These codes make TryToRead give up at once, while others, such as a failure to open, let it
    // try the next way. The comparison relies on SQLite's default of plain result codes: an
    // extended variant of SQLITE_CORRUPT would not match.
    bool IsDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }
    int code;
};

int Check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code);
    return code;
}

// Owns one prepared statement. It must be gone before its connection closes, since sqlite3_close
// refuses while statements remain; here they are locals or temporaries within Database's methods.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void Bind(int index, int value) { sqlite3_bind_int(handle, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(handle, index, value); }
    void Bind(int index, const std::string& value) {
        // SQLITE_STATIC means that SQLite makes no copy, so the string must outlive the last Step.
        sqlite3_bind_text(handle, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    /// True while there is a row to read.
    bool Step() { return Check(sqlite3_step(handle)) == SQLITE_ROW; }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        // The length is asked for after the text, because fetching the text may convert the value
        // and change its size.
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : "";
    }

    /// Nothing for what the game cannot have written.
    std::optional<PrefValue> Value(int column) {
        const int type = sqlite3_column_type(handle, column);
        if (type == SQLITE_TEXT) return Text(column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(handle, column));
        const int64_t number = sqlite3_column_int64(handle, column);
        // A number that does not fit is dropped and not cut short: 3000000000 gives nothing.
        if (type == SQLITE_INTEGER && std::in_range<int>(number)) return static_cast<int>(number);
        return std::nullopt;
    }

private:
    sqlite3_stmt* handle = nullptr;
};

}  // namespace

/// An open connection. Every failure is a `DatabaseError`.
class SqliteStore::Database {
public:
    Database(const std::filesystem::path& file, Access access) {
        // Encoding keeps a `?` or `#` in the path from being taken for part of the URI's syntax.
        const std::string address =
            "file:" + PercentEncode(file.string()) + (access == Access::WithoutLog ? "?immutable=1" : "");
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(address.c_str(), &opened,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
        // SQLite usually hands out a connection even when opening fails. Owning it before the
        // check gets it closed when Check throws.
        connection.reset(opened);
        Check(code);
        sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
        KeepLogOnClose(true);
        // In this mode SQLite keeps the log's index in its own memory, provided that the mode is
        // set before the log is first used.
        if (access == Access::WithoutIndex) Run("PRAGMA locking_mode = EXCLUSIVE");
    }

    PrefValues ReadAll() {
        Statement check(connection.get(), "PRAGMA quick_check");
        if (!check.Step() || check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT);

        PrefValues values;
        // A database without the table is empty, not damaged.
        if (!Statement(connection.get(), "SELECT 1 FROM sqlite_schema WHERE name = 'prefs'").Step()) return values;
        Statement rows(connection.get(), "SELECT key, value FROM prefs");
        while (rows.Step()) {
            if (const auto value = rows.Value(1)) values[rows.Text(0)] = *value;
        }
        return values;
    }

    void PrepareForWriting() {
        // The journal mode cannot change to WAL within a transaction, so Flush calls this before
        // its BEGIN. With NORMAL, a power cut may lose the latest commits but does not damage the
        // file.
        Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        KeepLogOnClose(false);
    }

    void Put(const std::string& key, const std::optional<PrefValue>& value) {
        Statement statement(connection.get(), value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"
                                                    : "DELETE FROM prefs WHERE key = ?");
        statement.Bind(1, key);
        if (value) std::visit([&](const auto& typed) { statement.Bind(2, typed); }, *value);
        statement.Step();
    }

    void Run(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

private:
    /// Closing merges the write-ahead log into the file, which must not happen to a damaged one.
    void KeepLogOnClose(bool keep) {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{keep}, nullptr);
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
};

SqliteStore::SqliteStore(std::filesystem::path file) : file(std::move(file)) {}

SqliteStore::~SqliteStore() = default;

PrefValues SqliteStore::ReadAll() {
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) {
        if (auto values = TryToRead()) return *values;
        isOffLimits = !SetAside();
    }
    // Even with nothing pending this creates the file and its table, so trouble with writing shows
    // at the start.
    if (!isOffLimits) Flush();
    return {};
}

void SqliteStore::Write(std::string_view key, const PrefValue& value) {
    // There is one entry to a key, so a later change replaces one that is still waiting.
    pending[std::string(key)] = value;
    Flush();
}

void SqliteStore::Erase(std::string_view key) {
    pending[std::string(key)] = std::nullopt;
    Flush();
}

void SqliteStore::EraseAll() {
    // Waiting changes are older than the erasure and would be wiped by it anyway. Later ones
    // gather anew, and Flush puts them in after its DELETE.
    pending.clear();
    isEraseAllPending = true;
    Flush();
}

std::optional<PrefValues> SqliteStore::TryToRead() {
    for (const Access access : {Access::Shared, Access::WithoutIndex, Access::WithoutLog}) {
        try {
            // The connection is a temporary, closed before SetAside renames the file or Flush
            // opens it again.
            return Database(file, access).ReadAll();
        } catch (const DatabaseError& error) {
            if (error.IsDamage()) break;
        }
    }
    return std::nullopt;
}

bool SqliteStore::SetAside() {
    std::error_code failure;
    std::string aside;
    // The empty name forces a first pass. If `a.db.unreadable-1` exists, the next try is
    // `a.db.unreadable-2`.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, failure); ++number) {
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    std::filesystem::rename(file, aside, failure);
    if (failure) {
        Log::Fault("{} cannot be read or set aside ({}). Starting fresh; progress will not be saved.", file.string(),
                   failure.message());
        return false;
    }
    // SQLite finds these by the database's name, so left behind they would lie beside the fresh
    // file. They may not exist, so a failure here does not count.
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::rename(file.string() + companion, aside + companion, failure);
    }
    Log::Fault("{} cannot be read. It is kept as {}; starting fresh.", file.string(), aside);
    return true;
}

void SqliteStore::Flush() {
    if (isOffLimits) return;
    try {
        if (!database) {
            database = std::make_unique<Database>(file, Access::Shared);
            database->PrepareForWriting();
        }
        // IMMEDIATE takes the write lock at once, so a busy file fails before anything has been
        // changed.
        database->Run("BEGIN IMMEDIATE");
        if (isEraseAllPending) database->Run("DELETE FROM prefs");
        for (const auto& [key, value] : pending) database->Put(key, value);
        database->Run("COMMIT");
        // Cleared only after the COMMIT: if anything above throws, the changes stay for the next
        // Flush.
        pending.clear();
        isEraseAllPending = false;
    } catch (const DatabaseError& error) {
        // Closing the connection rolls back a half-done transaction, and the next Flush opens a
        // new one.
        database.reset();
        if (std::exchange(hasReportedFailure, true)) return;
        Log::Fault("{} cannot be written ({}). Playing on; new progress is not being saved.", file.string(),
                   error.what());
    }
}
