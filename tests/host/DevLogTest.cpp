/*
 * Checks that the log passes lines to whichever sink is set at the moment of writing and drops
 * them when there is none. A capture takes over the sink while it lives and hands back the
 * previous one when it ends, so captures have to end in reverse order, as nested scopes do.
 */
#include "host/base/DevLog.h"
#include "host/base/DevLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using host::DevLog;
using host::DevLogCapture;

TEST(DevLogTest, CaptureCollectsLinesAndNestedCapturesRestoreTheOuterOne) {
    DevLog devLog;
    DevLogCapture outer(devLog);
    devLog.write("first");
    {
        DevLogCapture inner(devLog);
        devLog.write("inner only");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"inner only"});
    }
    // The inner capture has ended, so this line must reach the outer one again.
    devLog.write("second line");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"first", "second line"}));
    EXPECT_TRUE(outer.contains("ond li"));
    EXPECT_FALSE(outer.contains("inner"));
}

TEST(DevLogTest, QuietByDefaultAndAfterEmptySink) {
    DevLog devLog;
    EXPECT_FALSE(devLog.sink());
    devLog.write("nobody listens");  // must simply do nothing

    std::vector<std::string> seen;
    devLog.setSink([&seen](std::string_view line) { seen.emplace_back(line); });
    devLog.write("heard");
    // An empty function takes the sink away, which returns the log to its initial state.
    devLog.setSink({});
    devLog.write("not heard");
    EXPECT_EQ(seen, std::vector<std::string>{"heard"});
    EXPECT_FALSE(devLog.sink());
}
