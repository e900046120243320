/*
 * Keeps integer values in a SQLite file while serving reads from a map in memory. Opening is a
 * chain of checks, each giving a `Refusal` or nothing; the first refusal closes the connection,
 * and `recover` then moves the file aside or leaves it, and starts an empty store at the same path
 * or in memory. `loadValues` fills the map from whichever database is open after that. A set goes
 * into both the map and the waiting list, and `saveUnsaved` writes that list in one transaction,
 * so a failed commit loses neither. Problems go through `report`, which keeps them for a sink
 * attached later.
 */
#include "host/store/Store.h"
#include "host/base/DevLog.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMemoryPath = ":memory:";
// The length is given because the last of the 16 bytes is a zero, at which a view made from the
// plain literal would stop.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr std::array<std::string_view, 3> kSideFileSuffixes = {"-journal", "-wal", "-shm"};
constexpr int kBusyTimeoutMilliseconds = 5000;

using Database = std::unique_ptr<sqlite3, decltype([](sqlite3* database) { sqlite3_close(database); })>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* statement) { sqlite3_finalize(statement); })>;

// Why a file cannot serve as the store.
struct Refusal {
    std::string reason;  // what is wrong, completing "Store file '<path>' ..."
    // False when the file must stay where it is: in use, read-only or not a regular file.
    bool fileMayBeMoved = true;
};

// Call this straight after the failing call, since sqlite3_errmsg describes the latest one on that
// connection. The mask turns an extended result code into its primary one: 517
// (SQLITE_BUSY_SNAPSHOT) & 0xFF is 5, SQLITE_BUSY. Cases that don't name `fileMayBeMoved` leave it
// true, which lets `recover` rename the file.
Refusal sqliteRefusal(sqlite3* database, int code) {
    const std::string detail = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return {"is in use by another program (" + detail + ")", false};
        case SQLITE_NOTADB: return {"is not a SQLite database (" + detail + ")"};
        case SQLITE_CORRUPT: return {"is damaged (" + detail + ")"};
        default: return {"cannot be opened (" + detail + ")"};
    }
}

// Looks at the first bytes before SQLite touches the file, so that a foreign file is never written to. Such a file
// may be moved aside only when `foreignFileMayBeMoved` (at the game's own store path).
std::optional<Refusal> headerRefusal(const fs::path& path, bool foreignFileMayBeMoved) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        return Refusal{"is not a regular file", false};
    }
    std::ifstream file(path, std::ios::binary);
    std::array<char, kSqliteMagic.size()> header{};
    // A file shorter than the header also makes read() fail, but sets eof; only a failure without
    // eof counts as unreadable.
    if (!file.read(header.data(), header.size()) && !file.eof()) {
        return Refusal{"cannot be read"};
    }
    const std::string_view start(header.data(), static_cast<size_t>(file.gcount()));
    // An empty file passes, because SQLite treats it as a new database. A 5-byte text file gives a
    // 5-byte `start`, which differs from the 16-byte magic and is refused.
    if (!start.empty() && start != kSqliteMagic) {
        return Refusal{"is not a SQLite database", foreignFileMayBeMoved};
    }
    return std::nullopt;
}

// Runs `sql`, which yields at most rows of text, and returns its first column of its first row ("" when none).
std::optional<Refusal> firstText(sqlite3* database, const char* sql, std::string& text) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
    const Statement statement(raw);
    if (code == SQLITE_OK) {
        code = sqlite3_step(raw);
    }
    // The text is copied out here because the column pointer dies with the statement, which is
    // finalized on return. A NULL column and a result without rows both give "", and on failure
    // `text` keeps what it held.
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

std::optional<Refusal> integrityRefusal(sqlite3* database) {
    std::string verdict;
    if (auto refusal = firstText(database, "PRAGMA quick_check", verdict)) {
        return refusal;
    }
    // quick_check answers with the single row "ok" or with rows describing damage, the first of
    // which goes into the reason.
    if (verdict != "ok") {
        return Refusal{"fails its integrity check (" + verdict + ")"};
    }
    return std::nullopt;
}

// A "store" table made by anything but this class would make reads and writes fail or mean something else.
std::optional<Refusal> shapeRefusal(sqlite3* database) {
    // Folds the table's columns into one string, so that name, type, primary key position and
    // order are compared at once. When there is no such table, group_concat runs over no rows and
    // gives NULL, which `firstText` turns into "". An empty string therefore means the table is
    // still to be made, and passes. Keep the expected string in step with the CREATE TABLE in
    // `writeRefusal`, or the store refuses its own files at the next opening.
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

// Uses symlink_status, which doesn't follow links, so a dangling link also counts as a taken name.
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
    // With "s.damaged-1" present and only "s.damaged-2-wal" left of a second one, the file becomes
    // "s.damaged-3".
    for (int number = 1;; ++number) {
        const fs::path kept = path.string() + ".damaged-" + std::to_string(number);
        if (anyExists(kept)) {
            continue;
        }
        std::error_code error;
        // The main file goes first: if it cannot be renamed, nothing has moved yet and its
        // journals still lie beside it.
        fs::rename(path, kept, error);
        if (error) {
            whyNot = error.message();
            return std::nullopt;
        }
        // The journals must follow under the new name, because SQLite finds them by the database's
        // name. One left behind would lie next to the new store made at the old path.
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

}  // namespace

struct Store::Connection {
    // Declared before `upsert` so that it is destroyed after it: sqlite3_close refuses to close a
    // connection that still has unfinalized statements. `close` keeps the same order.
    Database database;
    Statement upsert;  // sets key ?1 to value ?2

    // Opens `path` as the store; on failure says why and stays closed.
    std::optional<Refusal> open(const std::string& path, bool foreignFileMayBeMoved) {
        auto refusal = openChecked(path, foreignFileMayBeMoved);
        if (refusal) {
            close();
        }
        return refusal;
    }

    void close() {
        upsert.reset();
        database.reset();
    }

private:
    // The order matters. The header is checked before SQLite opens the file, and `writeRefusal`
    // runs after the integrity and shape checks, so the table and user version are written only to
    // a file that passed them. The upsert comes last because it cannot be compiled until its table
    // exists.
    std::optional<Refusal> openChecked(const std::string& path, bool foreignFileMayBeMoved) {
        if (path != kMemoryPath) {
            if (auto refusal = headerRefusal(path, foreignFileMayBeMoved)) {
                return refusal;
            }
            if (auto refusal = folderRefusal(fs::path(path).parent_path())) {
                return refusal;
            }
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
        if (auto refusal = writeRefusal()) {
            return refusal;
        }
        return prepare(
            "INSERT INTO store(key, value) VALUES(?1, ?2) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            upsert);
    }

    static std::optional<Refusal> folderRefusal(const fs::path& folder) {
        std::error_code error;
        // A bare file name has an empty parent path and needs no folder. A folder that already
        // exists is no error for create_directories.
        if (!folder.empty()) {
            fs::create_directories(folder, error);
        }
        if (error) {
            return Refusal{
                "cannot be made: its folder '" + folder.string() + "' cannot be created (" + error.message() + ")",
                false};
        }
        return std::nullopt;
    }

    // The lock is taken at the first read and, from the first write on, kept until the store closes.
    std::optional<Refusal> openDatabase(const std::string& path) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        database.reset(raw);  // a handle comes back even on failure and must be closed
        if (code != SQLITE_OK) {
            return sqliteRefusal(raw, code);
        }
        // Set before the first statement runs, so that a lock held briefly elsewhere is waited
        // for, up to 5 seconds, before the file counts as in use.
        sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);
        // SQLite may open a write-protected file read-only and still return SQLITE_OK, despite the
        // read-write flag, so this has to be asked separately.
        if (sqlite3_db_readonly(raw, "main") == 1) {
            return Refusal{"is read-only", false};
        }
        return execute(raw, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA synchronous=FULL");
    }

    // Writes once at opening (the table, and the header's user version as it is), so that a file or folder that
    // cannot be written, or lets no journal be made, is found now rather than at the first set.
    std::optional<Refusal> writeRefusal() {
        std::string version;
        if (auto refusal = firstText(database.get(), "PRAGMA user_version", version)) {
            return refusal;
        }
        const std::string probe =
            "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS store("
            "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL); PRAGMA user_version = " +
            std::to_string(std::atoll(version.c_str())) + "; COMMIT";
        const int code = sqlite3_exec(database.get(), probe.c_str(), nullptr, nullptr, nullptr);
        if (code == SQLITE_OK) {
            return std::nullopt;
        }
        // Both messages are taken before the ROLLBACK below, which would replace the connection's
        // error text. A busy or locked file keeps its "in use" wording; other failures become
        // "cannot be written", and the file may not be moved.
        Refusal refusal = sqliteRefusal(database.get(), code);
        if ((code & 0xFF) != SQLITE_BUSY && (code & 0xFF) != SQLITE_LOCKED) {
            refusal = {"cannot be written (" + std::string(sqlite3_errmsg(database.get())) +
                           "; is it or its folder read-only, or the disk full?)",
                       false};
        }
        // sqlite3_exec stops at the first failing statement, which can leave the transaction open.
        // If BEGIN itself failed, this fails too, and its result is ignored.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return refusal;
    }

    std::optional<Refusal> prepare(const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v3(database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return code == SQLITE_OK ? std::nullopt : std::optional(sqliteRefusal(database.get(), code));
    }
};

namespace {

// The value of a stored column as the game will use it, and what to report when it is not a plain int.
struct StoredValue {
    std::optional<int> value;  // missing when the game is to use its default
    std::string problem;       // empty when the column held an int
};

// A column declared INTEGER can still hold other types in SQLite, so each row's type is looked at.
// The type is read before the value, because sqlite3_column_text may convert the column in place.
StoredValue storedValueOf(sqlite3_stmt* row, int column) {
    constexpr auto lowest = static_cast<double>(std::numeric_limits<int>::min());
    constexpr auto highest = static_cast<double>(std::numeric_limits<int>::max());
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 stored = sqlite3_column_int64(row, column);
            const auto clamped = static_cast<int>(
                std::clamp<sqlite3_int64>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            if (clamped == stored) {
                return {clamped, ""};
            }
            // For example, a stored 3000000000 is used as 2147483647 and reported.
            return {clamped, "holds " + std::to_string(stored) + ", beyond the whole numbers it keeps; the game uses " +
                                 std::to_string(clamped) + ", the nearest one"};
        }
        case SQLITE_FLOAT: {
            const double stored = sqlite3_column_double(row, column);
            // The clamp must come before the cast, since converting a double outside the int range
            // is undefined. Flooring goes downwards for negatives too: 2.7 becomes 2 and -2.5
            // becomes -3.
            const auto used = static_cast<int>(std::clamp(std::floor(stored), lowest, highest));
            const auto* shown = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
            return {used, "holds " + std::string(shown != nullptr ? shown : "a fraction") +
                              ", not a whole number; the game uses " + std::to_string(used) +
                              " (rounded down, within the whole numbers it keeps)"};
        }
        default: return {std::nullopt, "holds no number; the game uses its default value for it"};
    }
}

}  // namespace

Store::Store(const std::string& path, PathOrigin origin) : path_(path), connection_(std::make_unique<Connection>()) {
    // Asked before `open`, which may create the file; afterwards, a new file could not be told
    // from one that was there before.
    const bool fileExisted = pathExists(path);
    if (auto refusal = connection_->open(path, origin == PathOrigin::GameDefault)) {
        recover(fileExisted, refusal->reason, refusal->fileMayBeMoved);
    }
    loadValues();
}

Store::~Store() {
    // A moved-from store has no connection and nothing to save. Otherwise this is the last attempt
    // for waiting sets, including those of a batch still open.
    if (connection_ && connection_->database) {
        sink_ = nullptr;  // too late to tell anyone
        saveUnsaved();
    }
}

// The moves are defaulted here rather than in the header because destroying the `unique_ptr` needs
// the complete `Connection`.
Store::Store(Store&&) noexcept = default;
Store& Store::operator=(Store&&) noexcept = default;

void Store::recover(bool fileExisted, const std::string& reason, bool fileMayBeMoved) {
    std::string message = "Store file '" + path_ + "' " + reason;
    if (fileExisted && fileMayBeMoved) {
        std::string whyNot;
        if (const auto kept = keepAside(path_, whyNot)) {
            message += "; kept it aside as '" + kept->string() + "'";
            // The old file is gone from the path by now, so this goes through the same checks and
            // creates a new one.
            if (auto refusal = connection_->open(path_, false)) {
                message += "; no new file can be made there: it " + refusal->reason;
            }
        } else {
            message += "; it cannot be kept aside (" + whyNot + ") and is left untouched";
        }
    } else if (fileExisted) {
        message += "; it is left untouched";
    }
    // `open` closes the connection whenever it fails, so a database here means that the second
    // open worked. In the other cases, such as a folder that cannot be made, the store falls back
    // to memory.
    if (connection_->database) {
        message += "; started an empty store.";
    } else {
        connection_->open(std::string(kMemoryPath), false);
        message += "; started an empty store in memory, nothing is saved in this run.";
    }
    openProblem_ = message;
    report(std::move(message));
}

void Store::loadValues() {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(connection_->database.get(), "SELECT key, value FROM store", -1, &raw, nullptr);
    const Statement statement(raw);
    // A statement that could not be prepared is treated as a failed step, so both end in the
    // report below the loop.
    int code = raw != nullptr ? sqlite3_step(raw) : SQLITE_ERROR;
    for (; code == SQLITE_ROW; code = sqlite3_step(raw)) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        const auto keyBytes = static_cast<std::size_t>(sqlite3_column_bytes(raw, 0));
        // Built from pointer and byte count, so a key containing a zero byte is not cut short.
        const std::string key(keyText != nullptr ? keyText : "", keyText != nullptr ? keyBytes : 0);
        const StoredValue stored = storedValueOf(raw, 1);
        // A column without a number leaves its key out of the map, so `hasKey` is false for it and
        // `getInt` gives the caller's default.
        if (stored.value) {
            values_[key] = *stored.value;
        }
        if (!stored.problem.empty()) {
            report("Store file '" + path_ + "': the key '" + key + "' " + stored.problem + ".");
        }
    }
    if (code != SQLITE_DONE) {
        report("Store file '" + path_ + "': cannot read its values (" + sqlite3_errmsg(connection_->database.get()) +
               "); the game uses its default values.");
    }
}

std::string Store::integrityCheck() const {
    std::string verdict;
    if (const auto refusal = firstText(connection_->database.get(), "PRAGMA integrity_check", verdict)) {
        return refusal->reason;
    }
    return verdict;
}

int Store::getInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : defaultValue;
}

bool Store::hasKey(const std::string& key) const { return values_.contains(key); }

std::vector<std::pair<std::string, int>> Store::entries() const { return {values_.begin(), values_.end()}; }

void Store::beginBatch() { ++batchDepth_; }

void Store::endBatch() {
    // With two batches open, the first call takes the depth from 2 to 1 and saves nothing; the
    // second reaches 0 and saves. A call with no batch open is ignored, so the depth never goes
    // below zero.
    if (batchDepth_ > 0 && --batchDepth_ == 0) {
        saveUnsaved();
    }
}

void Store::setInt(const std::string& key, int value) {
    // The map changes first, so `getInt` returns the new value even inside a batch or when the
    // commit fails.
    values_[key] = value;
    const auto waiting = std::ranges::find(unsaved_, key, &std::pair<std::string, int>::first);
    // A key already waiting keeps its place and takes the newer value: a=1, b=2, a=3 within a
    // batch leaves (a, 3), (b, 2).
    if (waiting != unsaved_.end()) {
        waiting->second = value;
    } else {
        unsaved_.emplace_back(key, value);
    }
    if (batchDepth_ == 0) {
        saveUnsaved();
    }
}

// One transaction for every waiting set: committed and synced when COMMIT returns, or not at all.
bool Store::saveUnsaved() {
    if (unsaved_.empty()) {
        return true;
    }
    sqlite3* database = connection_->database.get();
    sqlite3_stmt* upsert = connection_->upsert.get();
    // IMMEDIATE asks for the write lock at once, so a file that cannot be locked fails here,
    // before any row is written.
    bool saved = sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto waiting = unsaved_.begin(); saved && waiting != unsaved_.end(); ++waiting) {
        const std::string& key = waiting->first;  // bound without a copy: reset before the key can change
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), nullptr);
        sqlite3_bind_int(upsert, 2, waiting->second);
        saved = sqlite3_step(upsert) == SQLITE_DONE;
        // A stepped statement must be reset before it can be bound again for the next key.
        sqlite3_reset(upsert);
    }
    // Read now, because the calls that follow can replace the connection's error text. It is used
    // when BEGIN or a step failed; a failed COMMIT has its own message, read further down.
    const std::string failure = sqlite3_errmsg(database);
    // Drops the pointer into the last key before clear() frees that key.
    sqlite3_clear_bindings(upsert);
    if (saved && sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        unsaved_.clear();
        savingFails_ = false;
        return true;
    }
    const std::string reason = saved ? sqlite3_errmsg(database) : failure;
    // Autocommit is off only while a transaction is open. SQLite ends some failed ones itself; one
    // left open would make the next BEGIN fail.
    if (sqlite3_get_autocommit(database) == 0) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // Three failing sets in a row give one report; a successful commit clears the flag, so a later
    // failure is reported again.
    if (!savingFails_) {
        savingFails_ = true;
        report("Progress is not being saved: store file '" + path_ + "' cannot be written (" + reason +
               "); the changes are kept and saved as soon as it can be.");
    }
    return false;
}

void Store::reportProblemsTo(ProblemSink sink) {
    sink_ = std::move(sink);
    if (sink_) {
        // Problems found by the constructor come before any sink can be attached, so they are
        // replayed here.
        for (const std::string& problem : problems_) {
            sink_(problem);
        }
    }
}

void Store::report(std::string message) {
    problems_.push_back(std::move(message));
    if (sink_) {
        sink_(problems_.back());
    }
}

}  // namespace host
