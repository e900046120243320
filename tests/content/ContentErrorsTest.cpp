/*
 * Breaks the level data in one way per case and checks that the game's set-up stops with a single
 * message naming the file, the place and what was expected, and leaves the engine empty. The table
 * holds the cases: a file name, a function that damages that file and the text the message must
 * contain. One parameterised test takes each case, applies it to a fresh copy of the data and runs
 * the set-up on a new engine. The cases cover the stages of reading: finding the file, its size,
 * the JSON syntax, the type and range of single fields, and rules that tie several values
 * together.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/GameSetup.h"
#include "host/DataFolderScratch.h"
#include "host/core/Engine.h"
#include "host/input/InputModule.h"
#include "host/navigation/NavigationModule.h"
#include "host/physics/PhysicsModule.h"

namespace {

// A copy of the repo's level data with one file broken.
struct BrokenData {
    const char* name;
    // Relative to the data folder. It selects the file to damage and is also the file the message
    // must name.
    const char* file;
    // Gets the full path inside the scratch copy and may delete, overwrite or edit the file there.
    std::function<void(const std::filesystem::path& file)> breakIt;
    std::vector<std::string> messageParts;  // what the one message must say
};

using Json = nlohmann::json;

// Parses, changes and rewrites the file, so the result is valid JSON again. Cases that need
// malformed text write it directly instead.
void edit(const std::filesystem::path& file, const std::function<void(Json&)>& change) {
    Json data = Json::parse(DataFolderScratch::read(file));
    change(data);
    DataFolderScratch::write(file, data.dump(2));
}

const std::vector<BrokenData> brokenCases{
    {"missing file",
     "scene.json",
     [](const auto& file) { std::filesystem::remove(file); },
     {"scene.json: at $: expected a level data file, found no such file"}},
    {"unreadable JSON",
     "layouts.json",
     [](const auto& file) { DataFolderScratch::write(file, "{\n  \"layouts\": [\n    { \"name\": \"x\", }\n"); },
     {"layouts.json: at line 3, column ", ": expected valid JSON (syntax error"}},
    {"number beyond a double",
     "scene.json",
     [](const auto& file) { DataFolderScratch::write(file, "{\n  \"camera\": {\n    \"fieldOfView\": 1e400\n"); },
     {"scene.json: at line 3, column 20: expected valid JSON (number overflow parsing '1e400')"}},
    {"NUL byte after the JSON",
     "scene.json",
     [](const auto& file) {
         // The length of 9 is given because a string built from a plain literal would end at the
         // leading NUL and append nothing: one NUL plus the eight characters of {garbage.
         DataFolderScratch::write(file, DataFolderScratch::read(file) + std::string("\0{garbage", 9));
     },
     {"scene.json: at line ", ": expected valid JSON (a NUL byte, which JSON text never holds)"}},
    {"nesting deeper than level data needs",
     "scene.json",
     [](const auto& file) {
         constexpr std::size_t depth = 100000;
         // Sets a marker where the nested arrays belong. The deep part is then spliced in as text,
         // so no Json value of that depth has to be built or written out by the test.
         edit(file, [](Json& j) { j["camera"]["fieldOfView"] = "DEEP"; });
         const std::string text = DataFolderScratch::read(file);
         const std::size_t at = text.find("\"DEEP\"");
         DataFolderScratch::write(
             file, text.substr(0, at) + std::string(depth, '[') + std::string(depth, ']') + text.substr(at + 6));
     },
     {"scene.json: at line ", ": expected valid JSON nested at most 64 arrays or objects deep"}},
    {"nested value where a number belongs",
     "scene.json",
     [](const auto& file) {
         // The value is [[1]], and the message counts the items of the outer array only, hence 1
         // item.
         edit(file, [](Json& j) { j["camera"]["fieldOfView"] = Json::array({Json::array({1})}); });
     },
     {"scene.json: at $.camera.fieldOfView: expected a number ", ", found array of 1 item"}},
    {"file larger than level data may be",
     "gems.json",
     [](const auto& file) { DataFolderScratch::write(file, std::string((std::size_t{16} << 20) + 1, ' ')); },
     {"gems.json: at $: expected a level data file of at most 16 MiB, found one of 16777217 bytes"}},
    {"layout without a name",
     "layouts.json",
     [](const auto& file) { edit(file, [](Json& j) { j["layouts"][1]["name"] = ""; }); },
     {"layouts.json: at $.layouts[1].name: expected a layout name that is not empty, found string \"\""}},
    {"two layouts of one name",
     "layouts.json",
     [](const auto& file) { edit(file, [](Json& j) { j["layouts"][1]["name"] = j["layouts"][0]["name"]; }); },
     {"layouts.json: at $.layouts[1].name: expected a layout name of its own (layout 0 is called so too)"}},
    {"layout named after an object the game looks up",
     "layouts.json",
     [](const auto& file) { edit(file, [](Json& j) { j["layouts"][0]["name"] = "Canvas"; }); },
     {"layouts.json: at $.layouts[0].name: expected a layout name other than those of the objects the game looks "
      "up by name (\"Canvas\" is one), found string \"Canvas\""}},
    {"missing field",
     "crowds.json",
     [](const auto& file) { edit(file, [](Json& j) { j["player"].erase("speedInspector"); }); },
     {"crowds.json: at $.player.speedInspector: expected a number from 0.5 to 50, found nothing (the field is "
      "missing)"}},
    {"wrong type",
     "crowds.json",
     [](const auto& file) { edit(file, [](Json& j) { j["rivals"]["crowds"][2]["livePoints"] = "many"; }); },
     {"crowds.json: at $.rivals.crowds[2].livePoints: expected a whole number from 100 to 3700, found string "
      "\"many\""}},
    {"unknown colour name",
     "crowds.json",
     [](const auto& file) { edit(file, [](Json& j) { j["rivals"]["crowds"][3]["color"] = "Orange"; }); },
     {"crowds.json: at $.rivals.crowds[3].color: expected one of \"Blue\", \"Green\", \"Pink\", \"Purple\", \"Red\", "
      "\"Yellow\", found string \"Orange\""}},
    {"fewer than two layouts",
     "layouts.json",
     [](const auto& file) { edit(file, [](Json& j) { j["layouts"].erase(1); }); },
     {"layouts.json: at $.layouts: expected an array of at least 2 layouts, found array"}},
    {"camp outside the walls",
     "layouts.json",
     [](const auto& file) { edit(file, [](Json& j) {
                                // Just past the limit: the walls reach 40, so x = 41 is outside by
                                // 1.
                                j["layouts"][1]["camps"][0]["position"] = {41, 0};
                            }); },
     {"layouts.json: at $.layouts[1].camps[0].position: expected a ground point inside the walls, within 40"}},
    {"crowd outside the smaller layout",
     "crowds.json",
     [](const auto& file) { edit(file, [](Json& j) {
                                // The point must suit every layout, as the crowds are described
                                // once for all of them. Stone Court reaches 40 and the margin is
                                // 2, so 38 is the furthest allowed there and 50 is refused.
                                j["rivals"]["crowds"][0]["position"] = {0, 50};
                            }); },
     {"crowds.json: at $.rivals.crowds[0].position: expected a ground point at least 2 inside the walls of every "
      "layout (layout \"Stone Court\" reaches 40)"}},
    {"rivals stopping where they take their next wander point",
     "crowds.json",
     [](const auto& file) { edit(file, [](Json& j) { j["rivals"]["agent"]["stoppingDistance"] = 1; }); },
     {"crowds.json: at $.rivals.agent.stoppingDistance: expected a stopping distance below 1"}},
    {"arena rivals stopping where they drop their destination",
     "arena.json",
     [](const auto& file) { edit(file, [](Json& j) { j["rivals"]["agent"]["stoppingDistance"] = 1; }); },
     {"arena.json: at $.rivals.agent.stoppingDistance: expected a number from 0 to 0.99, found number 1"}},
    {"boost without duration",
     "economy.json",
     [](const auto& file) { edit(file, [](Json& j) { j["powerUps"]["damageTimer"] = 0; }); },
     {"economy.json: at $.powerUps.damageTimer: expected a number from 0.1 to 600, found number 0"}},
    {"gem amount the wrong way round",
     "gems.json",
     [](const auto& file) { edit(file, [](Json& j) {
                                // Both numbers lie within 0 to 1000, so only their order can cause
                                // the refusal.
                                j["amount"] = {5, 1};
                            }); },
     {"gems.json: at $.amount: expected [smallest, largest]: two whole numbers from 0 to 1000, the first not above "
      "the second, found array [5,1]"}},
    {"gem flight speed not positive",
     "gems.json",
     [](const auto& file) { edit(file, [](Json& j) { j["speed"] = 0; }); },
     {"gems.json: at $.speed: expected a number above 0, up to 100 (a flight lasts about 1 / speed seconds), found "
      "number 0"}},
};

class ContentErrorsTest : public ::testing::TestWithParam<BrokenData> {};

TEST_P(ContentErrorsTest, StopsTheSetUpWithOneMessageAndAddsNothing) {
    const BrokenData& broken = GetParam();
    DataFolderScratch folder;
    // Every case copies the whole folder, so the other files stay intact and damage from one case
    // cannot reach the next.
    std::filesystem::copy(CROWD_CONTENT_DIR, folder.path(), std::filesystem::copy_options::recursive);
    broken.breakIt(folder.path() / broken.file);

    host::Engine engine;
    try {
        setUpGame(engine, folder.path());
        FAIL() << "the broken data was accepted";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        // Position 0 means that the message opens with the full path of the damaged file, not
        // merely that the path occurs in it.
        EXPECT_EQ(message.find((folder.path() / broken.file).string()), 0u) << message;
        // The parts are searched for one by one, so text between them, such as an exact line or
        // column, can be left open.
        for (const std::string& part : broken.messageParts) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
    // From here on the engine must look untouched: no scene registered, no module added and no
    // object created. This holds for a missing file as well as for a rule between values, so
    // reading and checking must be finished before anything is added.
    EXPECT_FALSE(engine.scenes().contains(bootSceneIndex));
    EXPECT_FALSE(engine.scenes().contains(gameSceneIndex));
    EXPECT_EQ(engine.module<host::PhysicsModule>(), nullptr);
    EXPECT_EQ(engine.module<host::NavigationModule>(), nullptr);
    EXPECT_EQ(host::InputModule::find(engine), nullptr);
    EXPECT_EQ(engine.scene().objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BrokenFiles, ContentErrorsTest, ::testing::ValuesIn(brokenCases), [](const auto& test) {
    std::string name = test.param.name;
    // The cast keeps isalnum defined for characters with a negative value. Names must still differ
    // after the replacement, since "wrong type" and "wrong-type" would both become "wrong_type".
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
