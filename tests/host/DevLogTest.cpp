#include "host/base/DevLog.h"
#include "host/base/DevLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using host::DevLog;
using host::DevLogCapture;

TEST(DevLogTest, CaptureCollectsLinesAndNestedCapturesRestoreTheOuterOne) {
    DevLogCapture outer;
    DevLog::write("first");
    {
        DevLogCapture inner;
        DevLog::write("inner only");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"inner only"});
    }
    DevLog::write("second line");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"first", "second line"}));
    EXPECT_TRUE(outer.contains("ond li"));
    EXPECT_FALSE(outer.contains("inner"));
}

TEST(DevLogTest, QuietByDefaultAndAfterEmptySink) {
    EXPECT_FALSE(DevLog::sink());
    DevLog::write("nobody listens"); // must simply do nothing

    std::vector<std::string> seen;
    DevLog::setSink([&seen](std::string_view line) { seen.emplace_back(line); });
    DevLog::write("heard");
    DevLog::setSink({});
    DevLog::write("not heard");
    EXPECT_EQ(seen, std::vector<std::string>{"heard"});
    EXPECT_FALSE(DevLog::sink());
}
