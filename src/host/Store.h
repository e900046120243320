#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

class DevLog;

// Persistent integer key-value store on SQLite. Every set is committed and synced to disk before it returns, so a
// crash never loses a set that has returned; sets made within a batch (see StoreBatch) are committed together when
// the batch ends, so that after a crash either all of them are saved or none.
//
// A damaged file (not a database, failing its quick check, a "store" table of another shape, cannot be opened) is
// reported once, moved aside to the first free "<file>.damaged-N" name and never written to; the store then starts
// empty at the same path, or in memory when no new file can be made there. A file that is in use by another program,
// read-only or not a regular file is reported and left where it is, and this run's store lives in memory.
class Store {
public:
    // Opens or creates the store file at `path` (its folder is created too); ":memory:" gives a store that lives
    // only as long as this object. Problems are written to `log`, if given.
    explicit Store(const std::string& path, const DevLog* log = nullptr);
    ~Store();
    Store(Store&&) noexcept;
    Store& operator=(Store&&) noexcept;

    // The value of `key`, or `defaultValue` when the key is missing (or holds something that is not an int).
    int getInt(const std::string& key, int defaultValue) const;
    // Sets `key` to `value`; returns once the change is committed. A failure is written to the developer log.
    void setInt(const std::string& key, int value);
    // Starts a batch, or nests one in the batch already open; only the end of the outermost batch commits.
    void beginBatch();
    void endBatch();

    // True when `key` holds an int.
    bool hasKey(const std::string& key) const;
    // Every key that holds an int, with its value, in key order (a replay keeps them).
    std::vector<std::pair<std::string, int>> entries() const;

    // SQLite's full integrity check of the open store: "ok" when it passes, else the problems it found.
    std::string integrityCheck() const;

    // The message reported when the file could not be used as it was.
    std::optional<std::string> openProblem() const { return openProblem_; }

private:
    struct Connection;

    // Stored value of `key`, if there is one that fits an int.
    std::optional<int> find(const std::string& key) const;
    // Reports why the file at path_ was refused and falls back as described above.
    void recover(bool fileExisted, const std::string& reason, bool fileMayBeMoved);
    void report(const std::string& line) const;

    std::string path_;                       // the store file, or ":memory:"
    const DevLog* log_;                      // where problems are written; null for nowhere
    std::unique_ptr<Connection> connection_; // the open database and its prepared statements
    std::optional<std::string> openProblem_; // the message reported at opening, if any
    int batchDepth_ = 0;                     // batches open; sets wait for the outermost one to end
};

} // namespace host
