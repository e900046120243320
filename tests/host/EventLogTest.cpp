/*
 * Checks the event log through the bytes it leaves in a file or on standard output: one JSON
 * object per line, with the time first if the log has a clock, then kind, name and the given
 * fields in order. The tests build a log on a scratch path, append events and compare the whole
 * file with the expected text. Others cover text escaping, number format, appending, a disabled
 * log and places that cannot be written.
 */
#include "host/base/DevLogCapture.h"
#include "host/services/EventLog.h"

#include "DataFolderScratch.h"
#include "ReadOnlyPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using host::EventLog;

TEST(EventLogTest, WritesOneJsonLinePerEventWithKeysInOrder) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("logs/deeper/events.jsonl");
    double now = 12.5;
    // The clock is read through a reference, so changing `now` between two events sets the time of
    // the second.
    EventLog log(path, [&now] { return now; });
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is created before the first event";

    log.append("analytics", "progression", {{"status", "start"}, {"progression", "Level_No_1"}});
    now = 13.0;
    log.append("social", "activate_app", {});
    // Read while the log is still open: each line is flushed as it is written.
    EXPECT_EQ(DataFolderScratch::read(path),
              "{\"t\":12.5,\"kind\":\"analytics\",\"name\":\"progression\",\"status\":\"start\","
              "\"progression\":\"Level_No_1\"}\n"
              "{\"t\":13,\"kind\":\"social\",\"name\":\"activate_app\"}\n");
}

TEST(EventLogTest, TheStandardOutputPathWritesToStdoutAndLeavesItOpen) {
    testing::internal::CaptureStdout();
    {
        // Without a clock the line has no "t" key.
        EventLog log(EventLog::toStandardOutput);
        log.append("social", "activate_app", {});
    }
    // This line would be lost if the log's destructor had closed stdout.
    std::puts("still open");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"kind\":\"social\",\"name\":\"activate_app\"}\nstill open\n");
}

TEST(EventLogTest, EscapesStringsAsJson) {
    struct Case {
        std::string raw;
        std::string escaped;
    };
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"C:\\dir\\", "C:\\\\dir\\\\"},
        {"line\nbreak\ttab\rret", "line\\nbreak\\ttab\\rret"},
        {"\b\f", "\\b\\f"},
        {std::string("nul\0x", 5), "nul\\u0000x"},
        {"\x01\x1f\x7f", "\\u0001\\u001f\x7f"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
    };
    const DataFolderScratch scratch;
    const std::string path = scratch.file("events.jsonl");
    std::string expected;
    {
        EventLog log(path);
        for (const Case& c : cases) {
            // The same raw text serves as kind, key and value, so one line checks the escaping in
            // all three places.
            log.append(c.raw, "n", {{c.raw, c.raw}});
            expected += "{\"kind\":\"" + c.escaped + "\",\"name\":\"n\",\"" + c.escaped + "\":\"" + c.escaped + "\"}\n";
        }
    }
    EXPECT_EQ(DataFolderScratch::read(path), expected);
}

TEST(EventLogTest, FormatsTimeExactlyAndLocaleFree) {
    struct Case {
        double time;
        const char* text;
    };
    // A finite number is written with just enough digits to read back as the same double, so 1.0 /
    // 3.0 needs sixteen 3s and 123456.0 has no decimal point. JSON has no infinity, hence null.
    const std::vector<Case> cases = {
        {0.0, "0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-2.25, "-2.25"},
        {1e21, "1e+21"},
        {123456.0, "123456"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    const DataFolderScratch scratch;
    const std::string path = scratch.file("events.jsonl");
    std::string expected;
    {
        // The loop and the clock share this index, so each event gets the time of its own case. It
        // must be declared before the log, whose clock refers to it.
        size_t next = 0;
        EventLog log(path, [&] { return cases[next].time; });
        for (; next < cases.size(); ++next) {
            log.append("k", "n", {});
            expected += std::string("{\"t\":") + cases[next].text + ",\"kind\":\"k\",\"name\":\"n\"}\n";
        }
    }
    EXPECT_EQ(DataFolderScratch::read(path), expected);
}

TEST(EventLogTest, AppendsToAnExistingFile) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("events.jsonl");
    DataFolderScratch::write(path, "earlier\n");
    // The temporary log is destroyed at the end of this statement, before the file is read.
    EventLog(path).append("k", "n", {});
    EXPECT_EQ(DataFolderScratch::read(path), "earlier\n{\"kind\":\"k\",\"name\":\"n\"}\n");
}

TEST(EventLogTest, DisabledLogWritesNothing) {
    EventLog disabled("");
    EXPECT_FALSE(disabled.isEnabled());
    disabled.append("k", "n", {{"a", "b"}});
    EXPECT_FALSE(disabled.problem());
}

// A place that cannot take the log is reported once, when the first event comes, and later events are dropped.
TEST(EventLogTest, UnwritableLogIsReportedOnce) {
    const DataFolderScratch scratch;
    DataFolderScratch::write(scratch.path() / "plain-file", "x");
    DataFolderScratch::write(scratch.path() / "read-only.jsonl", "earlier\n");
    // Declared after the scratch folder, so it is destroyed first, while the file it refers to
    // still exists.
    const ReadOnlyPath readOnly(scratch.path() / "read-only.jsonl");
    struct Case {
        const char* description;
        std::string path;
        const char* reason;
    };
    // The device /dev/full can be opened but refuses each write as if the disk were full. It
    // therefore reaches the second kind of failure, while the other places already fail at
    // opening.
    std::vector<Case> cases = {
        {"below a regular file", scratch.file("plain-file/events.jsonl"), "cannot be opened"},
        {"a folder", scratch.path().string(), "cannot be opened"},
        {"a device that is always full", "/dev/full", "cannot be written"},
    };
    if (readOnly.applied()) cases.push_back({"a read-only file", scratch.file("read-only.jsonl"), "cannot be opened"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        EventLog unwritable(c.path);
        std::vector<std::string> reported;
        unwritable.reportProblemsTo([&](const std::string& message) { reported.push_back(message); });
        unwritable.append("k", "n", {});
        // The second event meets a log that has already failed; it must be dropped without another
        // report.
        unwritable.append("k", "n", {});
        ASSERT_EQ(reported.size(), 1u) << "the failure is reported once";
        EXPECT_NE(reported.front().find("Event log '" + c.path + "' " + c.reason), std::string::npos)
            << reported.front();
        EXPECT_EQ(unwritable.problem(), reported.front());
    }
    // The failed attempts must not have cut the existing file short or added to it.
    EXPECT_EQ(DataFolderScratch::read(scratch.path() / "read-only.jsonl"), "earlier\n");
}
