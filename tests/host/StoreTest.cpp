#include "host/base/DevLogCapture.h"
#include "host/store/Store.h"
#include "host/store/StoreBatch.h"

#include "DataFolderScratch.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

using host::Store;

namespace {

// Where the stores of these tests report their problems.
host::DevLog testLog;

// The bytes of a healthy store file holding `keyCount` keys (enough keys spread it over several pages).
std::string healthyStoreBytes(const DataFolderScratch& scratch, int keyCount) {
    const std::string path = scratch.file("healthy.db");
    {
        Store store(path, &testLog);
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

} // namespace

TEST(StoreTest, ValuesSurviveReopening) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("sub/store.db");
    const std::vector<std::pair<std::string, int>> values = {
        {"gems", 120}, {"negative", -7}, {"lowest", INT_MIN}, {"highest", INT_MAX}, {"it's \"quoted\"; --", 3}, {"", 9},
    };
    {
        const host::DevLogCapture log(testLog);
        Store store(path, &testLog);
        for (const auto& [key, value] : values) {
            store.setInt(key, value);
        }
        store.setInt("gems", 0);
        store.setInt("gems", 125);
        EXPECT_TRUE(log.lines().empty());
    }
    const host::DevLogCapture log(testLog);
    const Store reopened(path, &testLog);
    EXPECT_FALSE(reopened.openProblem());
    for (const auto& [key, value] : values) {
        EXPECT_EQ(reopened.getInt(key, 0), key == "gems" ? 125 : value) << key;
        EXPECT_TRUE(reopened.hasKey(key)) << key;
    }
    EXPECT_FALSE(reopened.hasKey("missing"));
    EXPECT_EQ(reopened.getInt("missing", 42), 42);
    EXPECT_TRUE(log.lines().empty());
}

// Sets within batches, nested or not, read back at once and are all saved once the outermost batch has ended.
TEST(StoreTest, BatchedSetsReadBackAndAreSaved) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("store.db");
    const host::DevLogCapture log(testLog);
    {
        Store store(path, &testLog);
        const host::StoreBatch purchase(store);
        store.setInt("YearPoints", 60);
        {
            const host::StoreBatch inner(store);
            store.setInt("Speed", 2);
        }
        EXPECT_EQ(store.getInt("YearPoints", 0), 60);
        EXPECT_EQ(store.getInt("Speed", 0), 2);
    }
    const Store reopened(path, &testLog);
    EXPECT_EQ(reopened.getInt("YearPoints", 0), 60);
    EXPECT_EQ(reopened.getInt("Speed", 0), 2);
    EXPECT_TRUE(log.lines().empty());
}

TEST(StoreTest, MemoryStoreKeepsValuesWithoutAFile) {
    const DataFolderScratch scratch;
    const auto previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(scratch.path());
    {
        Store store(":memory:", &testLog);
        EXPECT_FALSE(store.hasKey("level"));
        store.setInt("level", 4);
        EXPECT_EQ(store.getInt("level", 0), 4);
        EXPECT_FALSE(store.openProblem());
    }
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
    std::filesystem::current_path(previousFolder);
}

TEST(StoreTest, DamagedFileIsReportedKeptAsideAndReplacedByAnEmptyStore) {
    const DataFolderScratch scratch;
    const std::string healthy = healthyStoreBytes(scratch, 300);
    ASSERT_GT(healthy.size(), 4u * 4096u);
    struct Case {
        const char* description;
        std::string bytes;
        const char* reportedReason;
    };
    const std::vector<Case> cases = {
        {"garbage bytes", std::string(3000, '\x5a'), "is not a SQLite database"},
        {"a few bytes", "hello", "is not a SQLite database"},
        {"truncated to half", healthy.substr(0, healthy.size() / 2), "is damaged"},
        {"truncated inside the header", healthy.substr(0, 60), "is damaged"},
        {"header page only", healthy.substr(0, 4096), "is damaged"},
        {"table of another shape", otherShapeBytes(scratch), "has a table 'store' of the wrong shape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const std::string path = scratch.file(std::string(c.description) + ".db");
        DataFolderScratch::write(path, c.bytes);

        const host::DevLogCapture log(testLog);
        {
            Store store(path, &testLog);
            ASSERT_EQ(log.lines().size(), 1u);
            ASSERT_TRUE(store.openProblem());
            EXPECT_EQ(*store.openProblem(), log.lines().front());
            EXPECT_TRUE(log.contains(path + "' " + c.reportedReason)) << log.lines().front();
            EXPECT_TRUE(log.contains("kept it aside as '" + path + ".damaged-1'")) << log.lines().front();
            EXPECT_EQ(DataFolderScratch::read(path + ".damaged-1"), c.bytes);

            EXPECT_FALSE(store.hasKey("kept"));
            store.setInt("after", 5);
        }
        const Store reopened(path, &testLog);
        EXPECT_FALSE(reopened.openProblem());
        EXPECT_EQ(reopened.getInt("after", 0), 5);
    }
}

TEST(StoreTest, EachDamagedFileGetsItsOwnName) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("store.db");
    DataFolderScratch::write(path + ".damaged-1-journal", "a leftover that blocks the first name");
    const std::vector<std::string> damagedContents = {"first damage", "second damage"};
    for (const std::string& bytes : damagedContents) {
        DataFolderScratch::write(path, bytes);
        const host::DevLogCapture log(testLog);
        const Store store(path, &testLog);
        EXPECT_TRUE(store.openProblem());
    }
    EXPECT_EQ(DataFolderScratch::read(path + ".damaged-2"), "first damage");
    EXPECT_EQ(DataFolderScratch::read(path + ".damaged-3"), "second damage");
    EXPECT_EQ(DataFolderScratch::read(path + ".damaged-1-journal"), "a leftover that blocks the first name");
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
}

TEST(StoreTest, UnusablePathFallsBackToMemoryAndTouchesNothing) {
    const DataFolderScratch scratch;
    DataFolderScratch::write(scratch.path() / "plain-file", "not a folder");
    std::filesystem::create_directory(scratch.path() / "a-folder");
    struct Case {
        const char* description;
        std::string path;
        const char* reportedReason;
    };
    const std::vector<Case> cases = {
        {"folder at the store path", scratch.file("a-folder"), "is not a regular file; it is left untouched"},
        {"parent is a regular file", scratch.file("plain-file/store.db"), "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const host::DevLogCapture log(testLog);
        Store store(c.path, &testLog);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.path + "' " + c.reportedReason)) << log.lines().front();
        EXPECT_TRUE(log.contains("in memory")) << log.lines().front();
        store.setInt("level", 2);
        EXPECT_EQ(store.getInt("level", 0), 2);
    }
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path() / "a-folder"));
    EXPECT_EQ(DataFolderScratch::read(scratch.path() / "plain-file"), "not a folder");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 2);
}

// The full check passes on a healthy store and names the damage when a page of the open file is overwritten (the
// file's change counter is bumped as another writer would, so that the store reads the page afresh).
TEST(StoreTest, IntegrityCheckFindsAPageDamagedUnderTheOpenStore) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("store.db");
    Store store(path, &testLog);
    EXPECT_EQ(Store(":memory:").integrityCheck(), "ok");
    for (int i = 0; i < 300; ++i) {
        store.setInt("a fairly long key name so that the rows fill several pages #" + std::to_string(i), i);
    }
    EXPECT_EQ(store.integrityCheck(), "ok");

    constexpr size_t pageSize = 4096;
    constexpr size_t changeCounterOffset = 24;
    std::string bytes = DataFolderScratch::read(path);
    ASSERT_GE(bytes.size(), 4 * pageSize);
    bytes.replace(2 * pageSize, pageSize, std::string(pageSize, '\x5a'));
    bytes[changeCounterOffset + 3] = static_cast<char>(bytes[changeCounterOffset + 3] + 1);
    DataFolderScratch::write(path, bytes);
    EXPECT_NE(store.integrityCheck(), "ok");
}
