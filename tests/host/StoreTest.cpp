#include "common/StoredKeys.h"
#include "host/store/Store.h"
#include "host/store/StoreBatch.h"

#include "DataFolderScratch.h"
#include "ReadOnlyPath.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using host::Store;

namespace {

// The bytes of a healthy store file holding `keyCount` keys (enough keys spread it over several pages).
std::string healthyStoreBytes(const DataFolderScratch& scratch, int keyCount) {
    const std::string path = scratch.file("healthy.db");
    {
        Store store(path);
        for (int i = 0; i < keyCount; ++i) {
            store.setInt("a fairly long key name so that the rows fill several pages #" + std::to_string(i), i);
        }
    }
    return DataFolderScratch::read(path);
}

// A healthy store file whose table has a column of another name: the stored schema text is patched in place,
// which SQLite reads as a table of another shape.
std::string otherShapeBytes(const DataFolderScratch& scratch) {
    std::string bytes = healthyStoreBytes(scratch, 3);
    const size_t column = bytes.find("value INTEGER");
    EXPECT_NE(column, std::string::npos);
    EXPECT_EQ(bytes.find("value INTEGER", column + 1), std::string::npos);
    bytes.replace(column, 5, "worth");
    return bytes;
}

}  // namespace

TEST(StoreTest, ValuesSurviveReopening) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("sub/store.db");
    const std::vector<std::pair<std::string, int>> values = {
        {"gems", 120}, {"negative", -7}, {"lowest", INT_MIN}, {"highest", INT_MAX}, {"it's \"quoted\"; --", 3}, {"", 9},
    };
    {
        Store store(path);
        for (const auto& [key, value] : values) {
            store.setInt(key, value);
        }
        store.setInt("gems", 0);
        store.setInt("gems", 125);
        EXPECT_TRUE(store.problems().empty());
    }
    const Store reopened(path);
    EXPECT_FALSE(reopened.openProblem());
    for (const auto& [key, value] : values) {
        EXPECT_EQ(reopened.getInt(key, 0), key == "gems" ? 125 : value) << key;
        EXPECT_TRUE(reopened.hasKey(key)) << key;
    }
    EXPECT_FALSE(reopened.hasKey("missing"));
    EXPECT_EQ(reopened.getInt("missing", 42), 42);
    EXPECT_TRUE(reopened.problems().empty());
}

// Sets within batches, nested or not, read back at once and are all saved once the outermost batch has ended.
TEST(StoreTest, BatchedSetsReadBackAndAreSaved) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("store.db");
    {
        Store store(path);
        const host::StoreBatch purchase(store);
        store.setInt(storedKeys::yearPoints, 60);
        {
            const host::StoreBatch inner(store);
            store.setInt(storedKeys::speed, 2);
        }
        EXPECT_EQ(store.getInt(storedKeys::yearPoints, 0), 60);
        EXPECT_EQ(store.getInt(storedKeys::speed, 0), 2);
    }
    const Store reopened(path);
    EXPECT_EQ(reopened.getInt(storedKeys::yearPoints, 0), 60);
    EXPECT_EQ(reopened.getInt(storedKeys::speed, 0), 2);
    EXPECT_TRUE(reopened.problems().empty());
}

TEST(StoreTest, MemoryStoreKeepsValuesWithoutAFile) {
    const DataFolderScratch scratch;
    const auto previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(scratch.path());
    {
        Store store(":memory:");
        EXPECT_FALSE(store.hasKey("level"));
        store.setInt("level", 4);
        EXPECT_EQ(store.getInt("level", 0), 4);
        EXPECT_FALSE(store.openProblem());
    }
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
    std::filesystem::current_path(previousFolder);
}

// A file that is recognisably a store (a SQLite header, or any file at the game's own store path) is kept aside
// and replaced by an empty store; a file that is not a SQLite database at a path the user named is not ours: it is
// refused and left untouched, and the run's store lives in memory.
TEST(StoreTest, DamagedFileIsReportedOnceAndKeptAsideWhenItIsOurs) {
    const DataFolderScratch scratch;
    const std::string healthy = healthyStoreBytes(scratch, 300);
    ASSERT_GT(healthy.size(), 4u * 4096u);
    struct Case {
        const char* description;
        std::string bytes;
        const char* reportedReason;
        bool isSqlite;
    };
    const std::vector<Case> cases = {
        {"garbage bytes", std::string(3000, '\x5a'), "is not a SQLite database", false},
        {"a few bytes", "hello", "is not a SQLite database", false},
        {"truncated to half", healthy.substr(0, healthy.size() / 2), "is damaged", true},
        {"truncated inside the header", healthy.substr(0, 60), "is damaged", true},
        {"header page only", healthy.substr(0, 4096), "is damaged", true},
        {"table of another shape", otherShapeBytes(scratch), "has a table 'store' of the wrong shape", true},
    };
    for (const Store::PathOrigin origin : {Store::PathOrigin::GameDefault, Store::PathOrigin::UserGiven}) {
        for (const Case& c : cases) {
            const bool isOurs = c.isSqlite || origin == Store::PathOrigin::GameDefault;
            SCOPED_TRACE(std::string(c.description) +
                         (origin == Store::PathOrigin::GameDefault ? ", default path" : ", named path"));
            const std::string path = scratch.file(std::string(c.description) + ".db");
            std::filesystem::remove(path + ".damaged-1");
            DataFolderScratch::write(path, c.bytes);
            {
                std::vector<std::string> reported;
                Store store(path, origin);
                store.reportProblemsTo([&](const std::string& message) { reported.push_back(message); });
                ASSERT_EQ(reported.size(), 1u);
                ASSERT_TRUE(store.openProblem());
                const std::string& message = reported.front();
                EXPECT_EQ(*store.openProblem(), message);
                EXPECT_NE(message.find(path + "' " + c.reportedReason), std::string::npos) << message;
                if (isOurs) {
                    EXPECT_NE(message.find("kept it aside as '" + path + ".damaged-1'"), std::string::npos) << message;
                    EXPECT_EQ(DataFolderScratch::read(path + ".damaged-1"), c.bytes);
                } else {
                    EXPECT_NE(message.find("left untouched; started an empty store in memory"), std::string::npos)
                        << message;
                    EXPECT_EQ(DataFolderScratch::read(path), c.bytes);
                    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
                }
                EXPECT_FALSE(store.hasKey("kept"));
                store.setInt("after", 5);
            }
            const Store reopened(path, origin);
            EXPECT_EQ(reopened.getInt("after", 0), isOurs ? 5 : 0);
        }
    }
}

TEST(StoreTest, EachDamagedFileGetsItsOwnName) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("store.db");
    DataFolderScratch::write(path + ".damaged-1-journal", "a leftover that blocks the first name");
    const std::vector<std::string> damagedContents = {"first damage", "second damage"};
    for (const std::string& bytes : damagedContents) {
        DataFolderScratch::write(path, bytes);
        const Store store(path, Store::PathOrigin::GameDefault);
        EXPECT_TRUE(store.openProblem());
    }
    EXPECT_EQ(DataFolderScratch::read(path + ".damaged-2"), "first damage");
    EXPECT_EQ(DataFolderScratch::read(path + ".damaged-3"), "second damage");
    EXPECT_EQ(DataFolderScratch::read(path + ".damaged-1-journal"), "a leftover that blocks the first name");
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
}

// Paths that cannot hold the store: each is reported once at opening, the store lives in memory and nothing there
// is changed. A read-only folder is found at opening (the journal cannot be made), not at the first set.
TEST(StoreTest, UnusablePathFallsBackToMemoryAndTouchesNothing) {
    const DataFolderScratch scratch;
    DataFolderScratch::write(scratch.path() / "plain-file", "not a folder");
    std::filesystem::create_directory(scratch.path() / "a-folder");
    std::filesystem::create_directory(scratch.path() / "read-only");
    const std::string inReadOnly = scratch.file("read-only/store.db");
    const std::string readOnlyFile = scratch.file("read-only-file.db");
    { Store(inReadOnly).setInt("before", 1); }
    { Store(readOnlyFile).setInt("before", 1); }
    const ReadOnlyPath readOnly(scratch.path() / "read-only");
    const ReadOnlyPath readOnlyFileGuard(readOnlyFile);
    struct Case {
        const char* description;
        std::string path;
        const char* reportedReason;
    };
    std::vector<Case> cases = {
        {"folder at the store path", scratch.file("a-folder"), "is not a regular file; it is left untouched"},
        {"parent is a regular file", scratch.file("plain-file/store.db"), "cannot be made: its folder"},
    };
    if (readOnly.applied()) {
        cases.push_back({"writable file in a read-only folder", inReadOnly, "cannot be written"});
    }
    if (readOnlyFileGuard.applied()) {
        cases.push_back({"read-only file", readOnlyFile, "is read-only; it is left untouched"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        Store store(c.path, Store::PathOrigin::GameDefault);
        ASSERT_EQ(store.problems().size(), 1u);
        const std::string& message = store.problems().front();
        EXPECT_NE(message.find(c.path + "' " + c.reportedReason), std::string::npos) << message;
        EXPECT_NE(message.find("in memory"), std::string::npos) << message;
        store.setInt("level", 2);
        EXPECT_EQ(store.getInt("level", 0), 2);
        EXPECT_EQ(store.problems().size(), 1u) << "sets into the memory store raise nothing more";
    }
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path() / "a-folder"));
    EXPECT_EQ(DataFolderScratch::read(scratch.path() / "plain-file"), "not a folder");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 4);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path() / "read-only"), {}), 1);
}

namespace {

// Writes `value` (SQL text) under `key` straight into the store file, as another program could.
void storeRaw(const std::string& path, const std::string& key, const std::string& value) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    const std::string sql = "INSERT OR REPLACE INTO store(key, value) VALUES('" + key + "', " + value + ")";
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

}  // namespace

// Values of another type are reported once at opening, with the key, and the game gets the sound value: the
// nearest int for one out of range, rounded down for a fraction, its default for text. The file keeps them until
// the game sets the key.
TEST(StoreTest, StoredValuesOfTheWrongTypeAreReportedWithTheValueTheGameUses) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("store.db");
    { Store(path).setInt("fine", 3); }
    struct Case {
        const char* key;
        const char* stored;
        std::optional<int> used;  // none: the key counts as missing
        const char* reported;
    };
    const std::vector<Case> cases = {
        {"text", "'lots'", std::nullopt, "holds no number; the game uses its default"},
        {"blob", "x'00ff'", std::nullopt, "holds no number"},
        {"fraction", "12.75", 12, "holds 12.75, not a whole number; the game uses 12 (rounded down"},
        {"negative fraction", "-0.5", -1, "the game uses -1 (rounded down"},
        {"huge fraction", "1e300", INT_MAX, "the game uses 2147483647"},
        {"above the range", "4294967296", INT_MAX,
         "holds 4294967296, beyond the whole numbers it keeps; the game "
         "uses 2147483647"},
        {"below the range", "-3000000000", INT_MIN, "the game uses -2147483648"},
    };
    for (const Case& c : cases) storeRaw(path, c.key, c.stored);
    Store store(path);
    EXPECT_EQ(store.getInt("fine", 0), 3);
    ASSERT_EQ(store.problems().size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getInt(c.key, -42), c.used.value_or(-42));
        EXPECT_EQ(store.hasKey(c.key), c.used.has_value());
        const auto reported = std::ranges::find_if(store.problems(), [&](const std::string& message) {
            return message.find("the key '" + std::string(c.key) + "' ") != std::string::npos;
        });
        ASSERT_NE(reported, store.problems().end());
        EXPECT_NE(reported->find(c.reported), std::string::npos) << *reported;
    }
    store.setInt("text", 8);
    EXPECT_EQ(Store(":memory:").problems().size(), 0u);
}

namespace {

// Lets no file of this process grow past `bytes` while it lives, as a full disk does; writes past it fail instead
// of raising SIGXFSZ.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

// Sets that cannot be written (the disk is full) are kept: the game reads them back at once, the failure is reported
// once, and the first set after the disk has room again writes every one of them, so that nothing is missing.
TEST(StoreTest, SetsThatCannotBeWrittenAreKeptAndSavedOnceTheFileCanBeWritten) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("store.db");
    std::vector<std::string> reported;
    {
        Store store(path);
        store.reportProblemsTo([&](const std::string& message) { reported.push_back(message); });
        store.setInt("YearPoints", 100);
        {
            const FullDisk full(0);
            for (int gems = 101; gems <= 140; ++gems) store.setInt("YearPoints", gems);
            const host::StoreBatch purchase(store);
            store.setInt("YearPoints", 90);
            store.setInt("Speed", 1);
        }
        EXPECT_TRUE(store.hasUnsavedValues());
        EXPECT_EQ(store.getInt("YearPoints", 0), 90);
        ASSERT_EQ(reported.size(), 1u) << "reported once, not at every set";
        EXPECT_NE(reported.front().find("Progress is not being saved: store file '" + path + "' cannot be written"),
                  std::string::npos)
            << reported.front();
        store.setInt("Level", 2);
        EXPECT_FALSE(store.hasUnsavedValues());
    }
    const Store reopened(path);
    EXPECT_EQ(reopened.getInt("YearPoints", 0), 90);
    EXPECT_EQ(reopened.getInt("Speed", 0), 1);
    EXPECT_EQ(reopened.getInt("Level", 0), 2);
    EXPECT_EQ(reopened.integrityCheck(), "ok");
}

// The store keeps its file locked while it is open: another program can neither write nor read it, and a second
// store on the same file (another run on the same data folder) says so and keeps nothing, leaving the file as the
// first one has it.
TEST(StoreTest, AStoreKeepsItsFileLockedWhileOpen) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("store.db");
    Store first(path);
    first.setInt("Level", 7);
    EXPECT_EQ(first.integrityCheck(), "ok");

    sqlite3* outside = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &outside), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(outside, "SELECT count(*) FROM store", nullptr, nullptr, nullptr), SQLITE_BUSY);
    sqlite3_close(outside);

    Store second(path);
    ASSERT_EQ(second.problems().size(), 1u);
    EXPECT_NE(second.problems().front().find(path + "' is in use by another program"), std::string::npos)
        << second.problems().front();
    EXPECT_NE(second.problems().front().find("in memory, nothing is saved"), std::string::npos);
    second.setInt("Level", 1);
    first.setInt("YearPoints", 5);
    EXPECT_TRUE(first.problems().empty());
    EXPECT_FALSE(first.hasUnsavedValues());
}

// The full check passes on a healthy store, and a file whose page was overwritten while no store had it open is
// refused at opening by its quick check (the store holds its file locked, so nothing writes under an open one).
TEST(StoreTest, IntegrityCheckPassesOnAHealthyStoreAndDamageIsFoundAtOpening) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("store.db");
    EXPECT_EQ(Store(":memory:").integrityCheck(), "ok");
    {
        Store store(path);
        for (int i = 0; i < 300; ++i) {
            store.setInt("a fairly long key name so that the rows fill several pages #" + std::to_string(i), i);
        }
        EXPECT_EQ(store.integrityCheck(), "ok");
    }
    constexpr size_t pageSize = 4096;
    std::string bytes = DataFolderScratch::read(path);
    ASSERT_GE(bytes.size(), 4 * pageSize);
    bytes.replace(2 * pageSize, pageSize, std::string(pageSize, '\x5a'));
    DataFolderScratch::write(path, bytes);
    const Store refused(path);
    ASSERT_TRUE(refused.openProblem());
    EXPECT_NE(refused.openProblem()->find("fails its integrity check"), std::string::npos) << *refused.openProblem();
}

// Another program that holds the store's file locked for a moment when the store opens is waited for: the store
// then opens as usual, with what the other program wrote.
TEST(StoreTest, ALockHeldForAMomentIsWaitedFor) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("store.db");
    { Store(path).setInt("YearPoints", 10); }
    std::atomic<bool> locked = false;
    std::thread otherProgram([&] {
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, "BEGIN EXCLUSIVE; UPDATE store SET value = 1340 WHERE key = 'YearPoints'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    });
    while (!locked) std::this_thread::yield();
    const Store store(path);
    otherProgram.join();
    EXPECT_TRUE(store.problems().empty()) << store.problems().front();
    EXPECT_EQ(store.getInt("YearPoints", 0), 1340);
}
