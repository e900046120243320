#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

// Persistent integer key-value store on SQLite. Every set is committed and synced to disk before it returns, so a
// crash never loses a set that has returned; sets made within a batch (see StoreBatch) are committed together when
// the batch ends, so that after a crash either all of them are saved or none.
//
// The values are read once at opening and served from memory. A set that cannot be written (disk full, file made
// read-only, ...) is kept in memory and written, with every other unsaved set, in one commit at the next set or
// batch end (or when the store closes), so that once the file can be written again nothing is missing. The file is
// locked for the store's lifetime: a second program on the same file finds it in use.
//
// A damaged store file (failing its quick check, a "store" table of another shape, cannot be opened) is reported
// once, moved aside to the first free "<file>.damaged-N" name and never written to; the store then starts empty at
// the same path, or in memory when no new file can be made there. A file that is not a SQLite database is moved
// aside so only at the game's own store path; anywhere else it is not ours, and it is refused like a file that is in
// use by another program, read-only (also a folder that lets no journal be made) or not a regular file: reported,
// left where it is, and this run's store lives in memory.
//
// Every problem, at opening or later, is reported once as one message naming the file (see reportProblemsTo).
class Store {
public:
    // Where the path came from: the game's own store path, or one the user named.
    enum class PathOrigin { GameDefault, UserGiven };
    using ProblemSink = std::function<void(const std::string& message)>;

    // Opens or creates the store file at `path` (its folder is created too); ":memory:" gives a store that lives
    // only as long as this object.
    explicit Store(const std::string& path, PathOrigin origin = PathOrigin::UserGiven);
    ~Store();
    Store(Store&&) noexcept;
    Store& operator=(Store&&) noexcept;

    // The value of `key`, or `defaultValue` when the key is missing (or holds something that is not a number).
    int getInt(const std::string& key, int defaultValue) const;
    // Sets `key` to `value`; returns once the change is committed, or kept for a later commit when it cannot be.
    void setInt(const std::string& key, int value);
    // Starts a batch, or nests one in the batch already open; only the end of the outermost batch commits.
    void beginBatch();
    void endBatch();

    // True when `key` holds a value.
    bool hasKey(const std::string& key) const;
    // Every key that holds a value, with its value, in key order (a replay keeps them).
    std::vector<std::pair<std::string, int>> entries() const;
    // True while sets wait in memory because the file could not be written.
    bool hasUnsavedValues() const { return !unsaved_.empty(); }

    // SQLite's full integrity check of the open store: "ok" when it passes, else the problems it found.
    std::string integrityCheck() const;

    // The message reported when the file could not be used as it was.
    std::optional<std::string> openProblem() const { return openProblem_; }
    // Every problem reported so far, in order.
    const std::vector<std::string>& problems() const { return problems_; }
    // Sends the problems reported so far to `sink`, then each new one as it is reported. `sink` must stay
    // callable while the store can still report (every call but the destructor's).
    void reportProblemsTo(ProblemSink sink);

private:
    struct Connection;

    // Reports why the file at path_ was refused and falls back as described above.
    void recover(bool fileExisted, const std::string& reason, bool fileMayBeMoved);
    // Reads every stored value into values_, reporting those that are not whole numbers of the int range.
    void loadValues();
    // Commits every unsaved set; keeps them when that fails. True when nothing is left unsaved.
    bool saveUnsaved();
    void report(std::string message);

    std::string path_;                                  // the store file, or ":memory:"
    std::unique_ptr<Connection> connection_;            // the open database and its prepared statements
    std::map<std::string, int, std::less<>> values_;    // every value, as the game sees it
    std::vector<std::pair<std::string, int>> unsaved_;  // sets not committed yet, each key once, first first
    std::optional<std::string> openProblem_;            // the message reported at opening, if any
    std::vector<std::string> problems_;                 // every message reported
    ProblemSink sink_;                                  // where new problems go, if anywhere
    int batchDepth_ = 0;                                // batches open; sets wait for the outermost one to end
    bool savingFails_ = false;                          // the last commit failed (reported once until one works)
};

}  // namespace host
