/*
 * Checks how the data folder is chosen from an explicit path and three environment variables, and
 * how creating it succeeds or fails. The environment belongs to the whole process, so the fixture
 * saves the three variables in its constructor and restores them in its destructor, leaving a test
 * free to overwrite them. The choice is tested from a table of cases, the creation on real files
 * in a scratch folder.
 */
#include "host/base/DataFolder.h"
#include "host/base/DevLogCapture.h"

#include "DataFolderScratch.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

using host::DataFolder;

namespace {

constexpr std::array<const char*, 3> kVariables = {"CROWD_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Sets the variables for one case and puts the test process's own values back afterwards.
class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() {
        for (size_t i = 0; i < kVariables.size(); ++i) {
            if (const char* value = std::getenv(kVariables[i])) {
                saved_[i] = value;
            }
        }
    }
    ~DataFolderTest() override {
        for (size_t i = 0; i < kVariables.size(); ++i) {
            setVariable(kVariables[i], saved_[i]);
        }
    }
    // No value removes the variable, while a present value, even an empty one, sets it; the cases
    // need both. `setenv` copies the text, so the string may go away afterwards.
    static void setVariable(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    // An entry without a value means the variable was not set at the start, so the destructor
    // unsets it again.
    std::array<std::optional<std::string>, kVariables.size()> saved_;
};

struct ResolveCase {
    const char* description;
    std::string explicitPath;
    std::optional<std::string> crowdDataDir;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
};

}  // namespace

// Every case sets all three variables, so nothing carries over from the case before. The name
// `crowd-game` is added below the XDG and home folders, but a path given directly or through
// CROWD_DATA_DIR is used as it stands.
TEST_F(DataFolderTest, ResolvesInOrderOfPrecedence) {
    const std::vector<ResolveCase> cases = {
        {"explicit path wins", "/given", "/env", "/xdg", "/home/u", "/given"},
        {"environment variable next", "", "/env", "/xdg", "/home/u", "/env"},
        {"then XDG data home", "", std::nullopt, "/xdg", "/home/u", "/xdg/crowd-game"},
        {"then the home folder", "", std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/crowd-game"},
        {"empty variables count as unset", "", "", "", "/home/u", "/home/u/.local/share/crowd-game"},
        {"relative XDG data home is ignored", "", std::nullopt, "rel", "/home/u", "/home/u/.local/share/crowd-game"},
        {"nothing set: current folder", "", std::nullopt, std::nullopt, std::nullopt, "crowd-game"},
    };
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(c.description);
        setVariable("CROWD_DATA_DIR", c.crowdDataDir);
        setVariable("XDG_DATA_HOME", c.xdgDataHome);
        setVariable("HOME", c.home);
        EXPECT_EQ(DataFolder::resolve(c.explicitPath), std::filesystem::path(c.expected));
    }
}

TEST_F(DataFolderTest, CreateMakesParentsAndReportsFailure) {
    const DataFolderScratch scratch;
    const auto nested = scratch.path() / "a" / "b" / "c";
    EXPECT_TRUE(DataFolder::create(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(DataFolder::create(nested)) << "an existing folder is fine";

    // A regular file in the place of a parent folder makes creation fail for any user, whereas
    // permission bits would not stop root.
    DataFolderScratch::write(scratch.path() / "plain-file", "x");
    host::DevLog devLog;
    const host::DevLogCapture log(devLog);
    EXPECT_FALSE(DataFolder::create(scratch.path() / "plain-file" / "sub", &devLog));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("plain-file"));
}
