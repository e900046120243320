/*
 * Keeps integers by text key in one SQLite table, and decides at opening whether a file may hold
 * that table. Opening runs a chain of checks that each give a Refusal or nothing; the first
 * refusal closes the connection and starts recovery, which keeps the file aside or leaves it, then
 * falls back to a new file or to memory. Afterwards single-key reads and sets share two prepared
 * statements, each bound, stepped and reset within one call. Batches wrap sets in one transaction.
 * SQLite failures after opening are logged, not thrown.
 */
#include "host/store/Store.h"

#include "host/base/DevLog.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMemoryPath = ":memory:";
// The length is given because the header ends in a NUL byte that belongs to it; without the 16 the
// view would stop at 15 characters.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
// SQLite finds these files by adding the suffix to the database's name, so they have to be moved
// and renamed together with it.
constexpr std::array<std::string_view, 3> kSideFileSuffixes = {"-journal", "-wal", "-shm"};
constexpr int kBusyTimeoutMilliseconds = 2000;

using Database = std::unique_ptr<sqlite3, decltype([](sqlite3* database) { sqlite3_close(database); })>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* statement) { sqlite3_finalize(statement); })>;

// Why a file cannot serve as the store.
struct Refusal {
    std::string reason;         // what is wrong, completing "Store file '<path>' ..."
    // False when the file must stay where it is: in use, read-only or not a regular file.
    bool fileMayBeMoved = true;
};

// Copies SQLite's text into the reason, since the refusal outlives the connection, which is closed
// on failure. Without a handle only the code can be described.
Refusal sqliteRefusal(sqlite3* database, int code) {
    const std::string detail = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    // Extended result codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xFF gives 5, SQLITE_BUSY.
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return {"is in use by another program (" + detail + ")", false};
    case SQLITE_NOTADB: return {"is not a SQLite database (" + detail + ")"};
    case SQLITE_CORRUPT: return {"is damaged (" + detail + ")"};
    default: return {"cannot be opened (" + detail + ")"};
    }
}

// Looks at the first bytes before SQLite touches the file, so that a foreign file is never written to.
std::optional<Refusal> headerRefusal(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A missing file is no refusal: SQLite creates it later.
    if (!fs::exists(status)) {
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        return Refusal{"is not a regular file", false};
    }
    std::ifstream file(path, std::ios::binary);
    std::array<char, kSqliteMagic.size()> header{};
    // A file shorter than the header also fails the read, but with end-of-file set, so it goes on
    // to the comparison with the bytes it had.
    if (!file.read(header.data(), header.size()) && !file.eof()) {
        return Refusal{"cannot be read"};
    }
    const std::string_view start(header.data(), static_cast<size_t>(file.gcount()));
    // An empty file passes, as SQLite treats it as a new database. A five-byte file holding
    // "SQLit" does not, because the whole header must match.
    if (!start.empty() && start != kSqliteMagic) {
        return Refusal{"is not a SQLite database"};
    }
    return std::nullopt;
}

// Runs `sql`, which yields at most rows of text, and returns its first column of its first row ("" when none).
std::optional<Refusal> firstText(sqlite3* database, const char* sql, std::string& text) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
    const Statement statement(raw);
    // A failed prepare skips the step and keeps its code, so both kinds of failure end in the
    // refusal at the bottom.
    if (code == SQLITE_OK) {
        code = sqlite3_step(raw);
    }
    if (code == SQLITE_ROW) {
        const unsigned char* column = sqlite3_column_text(raw, 0);
        text = column != nullptr ? reinterpret_cast<const char*>(column) : "";
        return std::nullopt;
    }
    if (code == SQLITE_DONE) {
        text.clear();
        return std::nullopt;
    }
    return sqliteRefusal(database, code);
}

// Only the first row is looked at: a sound database gives the single row "ok". A check that cannot
// run, say because the file is locked, returns its own refusal, which may forbid moving the file.
std::optional<Refusal> integrityRefusal(sqlite3* database) {
    std::string verdict;
    if (auto refusal = firstText(database, "PRAGMA quick_check", verdict)) {
        return refusal;
    }
    if (verdict != "ok") {
        return Refusal{"fails its integrity check (" + verdict + ")"};
    }
    return std::nullopt;
}

// A "store" table made by anything but this class would make reads and writes fail or mean something else.
std::optional<Refusal> shapeRefusal(sqlite3* database) {
    // Describes each column as name, type and position in the primary key, so the expected table
    // reads "key TEXT 1, value INTEGER 0". Without a table there are no rows, group_concat gives
    // NULL and the text is empty, which passes because the table is created afterwards.
    constexpr const char* describeColumns =
        "SELECT group_concat(name || ' ' || type || ' ' || pk, ', ') FROM "
        "(SELECT name, type, pk FROM pragma_table_info('store') ORDER BY cid)";
    std::string columns;
    if (auto refusal = firstText(database, describeColumns, columns)) {
        return refusal;
    }
    if (!columns.empty() && columns != "key TEXT 1, value INTEGER 0") {
        return Refusal{"has a table 'store' of the wrong shape (" + columns + ")"};
    }
    return std::nullopt;
}

std::optional<Refusal> execute(sqlite3* database, const char* sql) {
    const int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? std::nullopt : std::optional(sqliteRefusal(database, code));
}

// Uses symlink_status so that a dangling link also counts as taking the name.
bool anyExists(const fs::path& path) {
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(path, ignored))) {
        return true;
    }
    return std::ranges::any_of(kSideFileSuffixes, [&](std::string_view suffix) {
        return fs::exists(fs::symlink_status(path.string() + std::string(suffix), ignored));
    });
}

// Moves a refused store file, with any journal files next to it, to the first free "<file>.damaged-N" name. The
// name is free only if no file of that name or its journals exists, so nothing is ever replaced.
std::optional<fs::path> keepAside(const fs::path& path, std::string& whyNot) {
    // With "a.db.damaged-1" or just "a.db.damaged-1-wal" present, the file goes to
    // "a.db.damaged-2". The connection must be closed by now, which Connection::open sees to when
    // it fails.
    for (int number = 1;; ++number) {
        const fs::path kept = path.string() + ".damaged-" + std::to_string(number);
        if (anyExists(kept)) {
            continue;
        }
        std::error_code error;
        fs::rename(path, kept, error);
        if (error) {
            whyNot = error.message();
            return std::nullopt;
        }
        // "a.db-wal" becomes "a.db.damaged-1-wal". Left behind, a journal could be taken for that
        // of the new database made at the old path.
        for (const std::string_view suffix : kSideFileSuffixes) {
            const std::string side = path.string() + std::string(suffix);
            if (fs::exists(fs::symlink_status(side, error))) {
                fs::rename(side, kept.string() + std::string(suffix), error);
            }
        }
        return kept;
    }
}

bool pathExists(const std::string& path) {
    std::error_code ignored;
    return path != kMemoryPath && fs::exists(fs::symlink_status(path, ignored));
}

} // namespace

// The database is declared first so that it is destroyed last: sqlite3_close refuses to close a
// connection that still has unfinalized statements. close() keeps the same order.
struct Store::Connection {
    Database database;
    Statement select; // the value of key ?1
    Statement upsert; // sets key ?1 to value ?2

    // Opens `path` as the store; on failure says why and stays closed.
    std::optional<Refusal> open(const std::string& path) {
        auto refusal = openChecked(path);
        if (refusal) {
            close();
        }
        return refusal;
    }

    void close() {
        select.reset();
        upsert.reset();
        database.reset();
    }

private:
    // The order matters: the header is checked before SQLite opens the file, integrity and shape
    // before anything is written, and the statements come last because they need the table.
    std::optional<Refusal> openChecked(const std::string& path) {
        if (path != kMemoryPath) {
            if (auto refusal = headerRefusal(path)) {
                return refusal;
            }
            std::error_code ignored; // a missing folder shows up as the open failure below
            fs::create_directories(fs::path(path).parent_path(), ignored);
        }
        if (auto refusal = openDatabase(path)) {
            return refusal;
        }
        if (auto refusal = integrityRefusal(database.get())) {
            return refusal;
        }
        if (auto refusal = shapeRefusal(database.get())) {
            return refusal;
        }
        // CREATE TABLE IF NOT EXISTS accepts any table named "store", which is why the shape is
        // checked first. FULL makes SQLite sync at each commit.
        if (auto refusal = execute(database.get(), "PRAGMA synchronous=FULL; CREATE TABLE IF NOT EXISTS store("
                                                   "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)")) {
            return refusal;
        }
        return prepareStatements();
    }

    std::optional<Refusal> openDatabase(const std::string& path) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        database.reset(raw); // a handle comes back even on failure and must be closed
        if (code != SQLITE_OK) {
            return sqliteRefusal(raw, code);
        }
        // Set before the first query, so that a lock held briefly by another program is waited out
        // for up to two seconds instead of refusing the file.
        sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);
        // SQLite may open a write-protected file for reading only and still report success, so
        // this has to be asked separately.
        if (sqlite3_db_readonly(raw, "main") == 1) {
            return Refusal{"is read-only", false};
        }
        return std::nullopt;
    }

    std::optional<Refusal> prepareStatements() {
        if (auto refusal = prepare("SELECT value FROM store WHERE key = ?1", select)) {
            return refusal;
        }
        return prepare("INSERT INTO store(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       upsert);
    }

    std::optional<Refusal> prepare(const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        // The persistent flag tells SQLite that the statement will be kept and reused for long.
        const int code = sqlite3_prepare_v3(database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return code == SQLITE_OK ? std::nullopt : std::optional(sqliteRefusal(database.get(), code));
    }
};

namespace {

// Binds the key to parameter 1. The text is not copied: every caller resets the statement before the key goes away.
void bindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), nullptr);
}

// Ends the use of a shared statement, releasing its read lock and its bound text.
void finish(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

} // namespace

Store::Store(const std::string& path, const DevLog* log)
    : path_(path), log_(log), connection_(std::make_unique<Connection>()) {
    // Must be asked before opening, which may itself create the file; otherwise a failure on a
    // fresh path would look like an old file to keep aside.
    const bool fileExisted = pathExists(path);
    if (auto refusal = connection_->open(path)) {
        recover(fileExisted, refusal->reason, refusal->fileMayBeMoved);
    }
}

// Defined here, where Connection is a complete type, as unique_ptr needs to delete it. A
// moved-from store has no connection and may only be assigned to or destroyed.
Store::~Store() = default;
Store::Store(Store&&) noexcept = default;
Store& Store::operator=(Store&&) noexcept = default;

void Store::report(const std::string& line) const {
    if (log_) log_->write(line);
}

// Builds one message through all the steps, for example "Store file 'a.db' is damaged (...); kept
// it aside as 'a.db.damaged-1'; started an empty store." If no file existed, nothing is moved and
// the store goes straight to memory.
void Store::recover(bool fileExisted, const std::string& reason, bool fileMayBeMoved) {
    std::string message = "Store file '" + path_ + "' " + reason;
    if (fileExisted && fileMayBeMoved) {
        std::string whyNot;
        if (const auto kept = keepAside(path_, whyNot)) {
            message += "; kept it aside as '" + kept->string() + "'";
            if (auto refusal = connection_->open(path_)) {
                message += "; no new file can be made there: it " + refusal->reason;
            }
        } else {
            message += "; it cannot be kept aside (" + whyNot + ") and is left untouched";
        }
    } else if (fileExisted) {
        message += "; it is left untouched";
    }
    // A failed open closes everything, so a database here means that the second open, at the
    // original path, succeeded.
    if (connection_->database) {
        message += "; started an empty store.";
    } else {
        connection_->open(std::string(kMemoryPath));
        message += "; started an empty store in memory, nothing is saved in this run.";
    }
    report(message);
    openProblem_ = std::move(message);
}

// A missing key is silent, and so is a value that is not an integer or does not fit an int, such
// as 3000000000; only a failing read is logged.
std::optional<int> Store::find(const std::string& key) const {
    sqlite3_stmt* select = connection_->select.get();
    bindKey(select, key);
    const int code = sqlite3_step(select);
    std::optional<int> value;
    if (code == SQLITE_ROW && sqlite3_column_type(select, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 stored = sqlite3_column_int64(select, 0);
        if (stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(stored);
        }
    } else if (code != SQLITE_ROW && code != SQLITE_DONE) {
        report("Store file '" + path_ + "': cannot read '" + key + "' (" +
                      sqlite3_errmsg(connection_->database.get()) + ").");
    }
    // Comes after the error text is read, since a reset can change it, and before returning, since
    // the statement still points into the caller's key.
    finish(select);
    return value;
}

// Gives the first row of the result, or the reason when the check itself cannot run.
std::string Store::integrityCheck() const {
    std::string verdict;
    if (const auto refusal = firstText(connection_->database.get(), "PRAGMA integrity_check", verdict)) {
        return refusal->reason;
    }
    return verdict;
}

int Store::getInt(const std::string& key, int defaultValue) const {
    return find(key).value_or(defaultValue);
}

bool Store::hasKey(const std::string& key) const {
    return find(key).has_value();
}

// Steps a statement of its own, so the shared ones stay free. Keys are compared byte by byte, so
// "Z" comes before "a".
std::vector<std::pair<std::string, int>> Store::entries() const {
    std::vector<std::pair<std::string, int>> entries;
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(connection_->database.get(), "SELECT key, value FROM store ORDER BY key", -1, &raw, nullptr);
    const Statement statement(raw);
    int code = raw != nullptr ? sqlite3_step(raw) : SQLITE_ERROR;
    for (; code == SQLITE_ROW; code = sqlite3_step(raw)) {
        const sqlite3_int64 value = sqlite3_column_int64(raw, 1);
        const bool fitsAnInt = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
        if (sqlite3_column_type(raw, 1) != SQLITE_INTEGER || !fitsAnInt) {
            continue;
        }
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        // Takes the length from SQLite, so a key with a NUL byte inside comes back whole.
        const auto keyBytes = static_cast<std::size_t>(sqlite3_column_bytes(raw, 0));
        entries.emplace_back(key != nullptr ? std::string(key, keyBytes) : std::string(), static_cast<int>(value));
    }
    // Also reached when the prepare failed. The entries read before an error are still returned.
    if (code != SQLITE_DONE) {
        report("Store file '" + path_ + "': cannot list its keys (" +
                      sqlite3_errmsg(connection_->database.get()) + ").");
    }
    return entries;
}

// The depth grows even if BEGIN fails, so that begins and ends stay paired. IMMEDIATE takes the
// write lock now, so a busy database shows up here and not at the first set.
void Store::beginBatch() {
    if (batchDepth_++ > 0) {
        return;
    }
    sqlite3* database = connection_->database.get();
    if (sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        report("Store file '" + path_ + "': cannot start a batch (" + sqlite3_errmsg(database) +
                      "); its sets are saved one by one.");
    }
}

void Store::endBatch() {
    sqlite3* database = connection_->database.get();
    // With two nested batches the first end takes the depth from 2 to 1 and returns; the second
    // reaches 0 and commits. An unmatched end leaves the depth at 0. Autocommit being on means no
    // transaction is open, as after a failed BEGIN.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || sqlite3_get_autocommit(database) != 0) {
        return;
    }
    if (sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        report("Store file '" + path_ + "': cannot save a batch (" + sqlite3_errmsg(database) + ").");
        // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
        // Rolling back drops all the sets of the batch.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

// In autocommit mode the single statement is its own transaction: committed and synced when the step returns.
void Store::setInt(const std::string& key, int value) {
    sqlite3_stmt* upsert = connection_->upsert.get();
    bindKey(upsert, key);
    sqlite3_bind_int(upsert, 2, value);
    // An upsert returns no rows, so SQLITE_DONE is the only success. Within a batch it means the
    // change has joined the open transaction, not that it is saved.
    if (sqlite3_step(upsert) != SQLITE_DONE) {
        report("Store file '" + path_ + "': cannot save '" + key + "' (" +
                      sqlite3_errmsg(connection_->database.get()) + ").");
    }
    finish(upsert);
}

} // namespace host
