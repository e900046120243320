#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "StoredPngReader.h"
#include "host/replay/ReplayReader.h"
#include "host/replay/ReplayWriter.h"

// Starts the desktop program in a real window (under a virtual display when there is no display), on the demo
// scene or the game, lets it draw some frames, and checks what its screenshot shows.
namespace {

// The command prefix that gives the program a display, or nullopt when there is none to be had.
std::optional<std::string> displayPrefix() {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return std::string();
    if (std::system("command -v xvfb-run > /dev/null 2>&1") == 0)
        return std::string("xvfb-run -a -s '-screen 0 1024x1024x24' ");
    return std::nullopt;
}

int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Rgb {
    int r, g, b;
};

Rgb at(const RgbaImage& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2]};
}

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefix = displayPrefix();
        if (!prefix) GTEST_SKIP() << "no DISPLAY and no xvfb-run: the end-to-end test needs a display";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    // A failed test's folder stays for a look at its output.
    void TearDown() override {
        if (!HasFailure()) std::filesystem::remove_all(folder);
    }

    // Software rendering and no sound device (unless `sound` sets SDL's driver otherwise), so the run is the same
    // on every machine. The display and sound
    // libraries keep allocations until exit that the leak checker of a sanitizer build cannot tell apart from ours,
    // so the program runs without it; the unit tests check the front end's own code for leaks.
    std::string command(const std::string& options, const std::string& sound = "SDL_AUDIODRIVER=dummy") const {
        return "LIBGL_ALWAYS_SOFTWARE=1 " + sound + " LSAN_OPTIONS=detect_leaks=0 timeout 120 " + *prefix +
               CROWD_GAME_PROGRAM + " --data-folder " + folder.string() + " " + options + " > " +
               (folder / "output.txt").string() + " 2>&1";
    }

    std::optional<std::string> prefix;
    // One folder per test process, so that test runs of other build folders at the same time keep out of it.
    std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("crowd_game_end_to_end." + std::to_string(getpid()));
};

TEST_F(EndToEndTest, TheDemoSceneShowsItsFloorCrowdsAndControls) {
    const std::filesystem::path shot = folder / "shot.png";
    ASSERT_EQ(run(command("--demo --seed 7 --exit-after-frames 10 --screenshot " + shot.string())), 0);
    const auto image = storedpng::readFile(shot.string());
    ASSERT_TRUE(image.has_value()) << "no readable screenshot";
    ASSERT_EQ(image->width, 540);
    ASSERT_EQ(image->height, 960);

    // Regions in window pixels (top-left origin) where the demo's layout puts each thing.
    const Rgb button = at(*image, 180, 870);  // left of the button's label
    EXPECT_GT(button.r, 200);
    EXPECT_GT(button.g, 100);
    EXPECT_LT(button.g, 180);
    EXPECT_LT(button.b, 80);
    const Rgb healthFill = at(*image, 120, 790);
    EXPECT_GT(healthFill.r, 200);
    EXPECT_LT(healthFill.g, 110);
    const Rgb healthTrack = at(*image, 420, 790);  // past the 70 % fill: darkened scene
    EXPECT_LT(healthTrack.r, 150);

    int blue = 0, floor = 0;
    for (int y = 200; y < 760; ++y)
        for (int x = 0; x < image->width; ++x) {
            const Rgb p = at(*image, x, y);
            blue += p.b > p.r + 60 && p.b > p.g + 30;
            floor += p.r > 150 && p.r > p.b + 25 && p.g > p.b;
        }
    EXPECT_GT(blue, 2000) << "the player's blue crowd";
    EXPECT_GT(floor, 40000) << "the sand-coloured floor";
}

// The game's screens at the default 540 x 960 window, half the logical 1080 x 1920 screen. Regions are window pixels
// (top-left origin) where the content puts things.
struct Region {
    int x0, y0, x1, y1;
};
constexpr Region tapToStartLabel{120, 565, 420, 605};  // the label in the start control's band (y 540 .. 630)
constexpr Region title{80, 135, 460, 190};
constexpr Region leaderboard{75, 75, 240, 211};

template <class Test>
int countIn(const RgbaImage& image, Region r, Test test) {
    int count = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) count += test(at(image, x, y));
    return count;
}

double meanBrightness(const RgbaImage& image, Region r) {
    double sum = 0.0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const Rgb p = at(image, x, y);
            sum += p.r + p.g + p.b;
        }
    return sum / ((r.x1 - r.x0) * (r.y1 - r.y0));
}

bool isWhite(Rgb p) { return p.r > 230 && p.g > 230 && p.b > 230; }

// The player's cyan, as the leaderboard writes the player's line.
bool isPlayerCyan(Rgb p) { return p.r < 90 && p.g > 170 && p.b > 170; }

// The six rival colours (Blue, Green, Pink, Purple, Red, Yellow) as 8-bit values.
constexpr Rgb rivalColours[6] = {{51, 102, 255}, {51, 204, 51}, {255, 115, 191},
                                 {153, 76, 230}, {230, 38, 38}, {255, 230, 26}};

// Exactly the flat colour: the interface draws it so (arrows, pointers).
bool isFlat(Rgb p, Rgb colour) {
    return std::abs(p.r - colour.r) <= 2 && std::abs(p.g - colour.g) <= 2 && std::abs(p.b - colour.b) <= 2;
}

// The colour lit and shaded, as the 3D view draws a crowd's rings: the same proportions, another brightness.
bool isShadedOnly(Rgb p, Rgb colour) {
    const double sum = p.r + p.g + p.b;
    const double reference = colour.r + colour.g + colour.b;
    if (sum < 120 || isFlat(p, colour)) return false;
    return std::abs(p.r / sum - colour.r / reference) < 0.04 && std::abs(p.g / sum - colour.g / reference) < 0.04 &&
           std::abs(p.b / sum - colour.b / reference) < 0.04;
}

int distinctColours(const RgbaImage& image) {
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4) {
            const Rgb p = at(image, x, y);
            colours.insert(static_cast<uint32_t>(p.r << 16 | p.g << 8 | p.b));
        }
    return static_cast<int>(colours.size());
}

TEST_F(EndToEndTest, TheGameOpensOnTheMainMenuWithItsStartControl) {
    const std::filesystem::path shot = folder / "menu.png";
    ASSERT_EQ(run(command("--seed 7 --exit-after-frames 30 --screenshot " + shot.string())), 0);
    const auto image = storedpng::readFile(shot.string());
    ASSERT_TRUE(image.has_value()) << "no readable screenshot";
    EXPECT_GT(distinctColours(*image), 50) << "a blank or nearly blank picture";
    // The start control's band darkens the ground under it, so that its label reads, beside the ground left of it;
    // the ground still shows through.
    const double band = meanBrightness(*image, {88, 545, 110, 625});
    const double beside = meanBrightness(*image, {5, 545, 41, 625});
    EXPECT_LT(band, beside - 30.0) << "the start control's band";
    EXPECT_GT(band, 15.0) << "the start control's band lets the ground show";
    EXPECT_GT(countIn(*image, tapToStartLabel, isWhite), 800) << "the TAP TO START label";
    EXPECT_GT(countIn(*image, title, isWhite), 1500) << "the title";
}

TEST_F(EndToEndTest, AScriptedTapOnTheStartControlStartsAMatch) {
    // Tapped at the start control's centre (540, 710 on the logical screen); nine and a half seconds of the match
    // later two rivals have come to fight the player's crowd.
    const std::filesystem::path shot = folder / "match.png";
    ASSERT_EQ(run(command("--seed 7 --tap 30:540:710 --screenshot-frame 600 --screenshot " + shot.string())), 0);
    const auto image = storedpng::readFile(shot.string());
    ASSERT_TRUE(image.has_value()) << "no readable screenshot";
    EXPECT_LT(countIn(*image, tapToStartLabel, isWhite), 20) << "the menu's start label is gone";
    EXPECT_LT(countIn(*image, title, isWhite), 20) << "the menu's title is gone";
    EXPECT_GT(countIn(*image, leaderboard, isPlayerCyan), 100) << "the leaderboard's line of the player";
    const Region whole{0, 0, image->width, image->height};
    int shadedRivals = 0;
    for (const Rgb colour : rivalColours) {
        SCOPED_TRACE(testing::Message() << colour.r << "," << colour.g << "," << colour.b);
        // Each rival's direction arrow and screen-edge pointer.
        EXPECT_GT(countIn(*image, whole, [colour](Rgb p) { return isFlat(p, colour); }), 100);
        const auto shaded = [colour](Rgb p) { return isShadedOnly(p, colour); };
        // Outside the leaderboard, whose smoothed text edges blend its colours too.
        shadedRivals += countIn(*image, whole, shaded) - countIn(*image, leaderboard, shaded) > 300;
    }
    EXPECT_GE(shadedRivals, 2) << "rival crowds in the 3D view";
}

// The HUD keeps to the inside of the screen and the pointers to the border around it: no pointer's colour shows on
// the leaderboard or the gem counter, while pointers do show on the border.
TEST_F(EndToEndTest, ThePointersKeepToTheBorderOutsideTheHud) {
    const std::filesystem::path shot = folder / "pointers.png";
    ASSERT_EQ(run(command("--seed 7 --tap 30:540:710 --screenshot-frame 600 --screenshot " + shot.string())), 0);
    const auto image = storedpng::readFile(shot.string());
    ASSERT_TRUE(image.has_value()) << "no readable screenshot";
    constexpr Region gemCounter{345, 75, 465, 117};
    constexpr int border = 64;  // window pixels: the pointers' border, 100 logical pixels in, and their size
    int onBorder = 0;
    for (const Rgb colour : rivalColours) {
        const auto flat = [colour](Rgb p) { return isFlat(p, colour); };
        EXPECT_EQ(countIn(*image, leaderboard, flat), 0) << "a pointer on the leaderboard";
        EXPECT_EQ(countIn(*image, gemCounter, flat), 0) << "a pointer on the gem counter";
        onBorder += countIn(*image, {0, 0, image->width, border}, flat) +
                    countIn(*image, {0, image->height - border, image->width, image->height}, flat) +
                    countIn(*image, {0, border, border, image->height - border}, flat) +
                    countIn(*image, {image->width - border, border, image->width, image->height - border}, flat);
    }
    EXPECT_GT(onBorder, 300) << "pointers on the border";
}

// While the finger drags, a ring stays where it went down and the knob follows the finger.
TEST_F(EndToEndTest, TheStickShowsItsBaseRingWhereTheFingerWentDownAndItsKnobUnderTheFinger) {
    const std::filesystem::path shot = folder / "stick.png";
    // Down at (540, 600) on the logical screen, window (270, 660); 40 frames into the drag the finger is 48 logical
    // pixels to the right, window (294, 660).
    ASSERT_EQ(run(command("--seed 7 --tap 30:540:710 --drag 100:540:600:60:0:50 --screenshot-frame 140 --screenshot " +
                          shot.string())),
              0);
    const auto image = storedpng::readFile(shot.string());
    ASSERT_TRUE(image.has_value()) << "no readable screenshot";
    const auto light = [&image](int x, int y) {
        const Rgb p = at(*image, x, y);
        return p.r + p.g + p.b > 600;
    };
    constexpr int ringRadius = 68;  // window pixels, between the ring's inner and outer edge
    EXPECT_TRUE(light(270, 660 - ringRadius)) << "the ring above the press point";
    EXPECT_TRUE(light(270, 660 + ringRadius)) << "the ring below it";
    EXPECT_TRUE(light(270 - ringRadius, 660)) << "the ring left of it";
    EXPECT_TRUE(light(294, 660)) << "the knob under the finger";
    EXPECT_FALSE(light(270, 660 - 45)) << "inside the ring, beside the knob";
}

// The share of a colour's full brightness that the pixel shows, when it has the colour's hue; 0 otherwise.
double litShareOf(Rgb p, Rgb colour) {
    const double sum = p.r + p.g + p.b;
    const double reference = colour.r + colour.g + colour.b;
    if (sum < 40) return 0.0;
    const bool sameHue = std::abs(p.r / sum - colour.r / reference) < 0.04 &&
                         std::abs(p.g / sum - colour.g / reference) < 0.04 &&
                         std::abs(p.b / sum - colour.b / reference) < 0.04;
    return sameHue ? sum / reference : 0.0;
}

// Faces turned toward the camera, as the members' shirts are, take 55 to 85 % of the light; the discs at the feet,
// the flat interface and everything lying on the ground face up and take all of it.
bool isUprightFaceOf(Rgb p, Rgb colour) {
    const double share = litShareOf(p, colour);
    return share > 0.55 && share < 0.85;
}

// Run on desktop OpenGL 3.3 and on OpenGL ES 3.0 from the same shaders.
class GraphicsApiTest : public EndToEndTest, public testing::WithParamInterface<const char*> {};

TEST_P(GraphicsApiTest, CrowdMembersWearTheirCrowdsColourOnTheirBodiesOnATiledGround) {
    const std::filesystem::path shot = folder / "fight.png";
    ASSERT_EQ(run(command(std::string(GetParam()) + " --seed 7 --tap 30:540:710 --screenshot-frame 600 --screenshot " +
                          shot.string())),
              0);
    const auto image = storedpng::readFile(shot.string());
    ASSERT_TRUE(image.has_value()) << "no readable screenshot";
    const Region below{0, 200, image->width, image->height};  // under the leaderboard and the gem counter
    constexpr Rgb playerCyan{0, 255, 255};
    EXPECT_GT(countIn(*image, below, [](Rgb p) { return isUprightFaceOf(p, playerCyan); }), 300)
        << "the player's members in cyan shirts";
    int rivalsInColour = 0;
    for (const Rgb colour : rivalColours)
        rivalsInColour += countIn(*image, below, [colour](Rgb p) { return isUprightFaceOf(p, colour); }) > 150;
    EXPECT_GE(rivalsInColour, 2) << "rival members in the shirts of their crowds";
    // The checker of the first layout's ground: both of its greens, lit from above, each over a large share.
    constexpr Rgb grass{107, 158, 84};
    constexpr Rgb darkGrass{94, 143, 74};
    for (const Rgb tone : {grass, darkGrass}) {
        const int tiles = countIn(*image, below, [tone](Rgb p) {
            const double share = litShareOf(p, tone);
            return share > 0.97 && share < 1.15;
        });
        EXPECT_GT(tiles, 20000) << tone.r << "," << tone.g << "," << tone.b;
    }
}

INSTANTIATE_TEST_SUITE_P(Apis, GraphicsApiTest, testing::Values("", "--gles"),
                         [](const testing::TestParamInfo<const char*>& api) {
                             return std::string(*api.param ? "OpenGlEs30" : "OpenGl33");
                         });

TEST_F(EndToEndTest, TheBotPlaysInTheWindowAndAFastForwardSkipsIntoTheMatch) {
    const std::filesystem::path shot = folder / "late.png";
    ASSERT_EQ(run(command("--seed 3 --bot --fast-forward 50 --screenshot-frame 1 --screenshot " + shot.string())), 0);
    const auto image = storedpng::readFile(shot.string());
    ASSERT_TRUE(image.has_value()) << "no readable screenshot";
    EXPECT_LT(countIn(*image, title, isWhite), 20) << "the bot has left the menu";
    EXPECT_GT(countIn(*image, leaderboard, isPlayerCyan), 100) << "the leaderboard's line of the player";
    // On the first frame drawn every text is new; the panels drawn before them still show.
    EXPECT_LT(meanBrightness(*image, {347, 78, 355, 114}), 200.0) << "the gem counter's dark panel";
}

TEST_F(EndToEndTest, ARecordedSessionIsWrittenWhenTheGameEnds) {
    const std::filesystem::path file = folder / "session.replay";
    ASSERT_EQ(run(command("--seed 7 --tap 30:540:710 --exit-after-frames 40 --record " + file.string())), 0);
    const host::Replay replay = host::ReplayReader::read(file);
    EXPECT_FALSE(std::filesystem::exists(host::ReplayWriter::partialPathOf(file)));
    ASSERT_EQ(replay.frames.size(), 40u);
    EXPECT_EQ(replay.header.seed, 7u);
    EXPECT_EQ(replay.header.screenWidth, 1080);
    EXPECT_EQ(replay.header.screenHeight, 1920);
    EXPECT_EQ(replay.frames[29].events,
              (std::vector<host::ReplayEvent>{host::InputEvent{host::InputEvent::Type::PointerDown, {540, 710}, {}}}));
}

// A store file that cannot be used (here a folder in its place) is reported once on the standard error and once
// in the window, as a small notice over the top of the menu; the game plays on.
TEST_F(EndToEndTest, AStoreProblemIsPrintedOnceAndShownAsANotice) {
    std::filesystem::create_directories(folder / "store.sqlite");
    const std::filesystem::path shot = folder / "notice.png";
    ASSERT_EQ(run(command("--seed 7 --exit-after-frames 30 --screenshot " + shot.string())), 0);
    std::ifstream output(folder / "output.txt");
    std::stringstream text;
    text << output.rdbuf();
    const std::string printed = "crowd_game: Store file '" + (folder / "store.sqlite").string() +
                                "' is not a regular file; it is left untouched; started an empty store in memory";
    const std::size_t at = text.str().find(printed);
    EXPECT_NE(at, std::string::npos) << text.str();
    EXPECT_EQ(text.str().find(printed, at + 1), std::string::npos) << "printed more than once";
    const auto image = storedpng::readFile(shot.string());
    ASSERT_TRUE(image.has_value()) << "no readable screenshot";
    const Region notice{5, 5, 400, 60};
    EXPECT_GT(countIn(*image, notice, [](Rgb p) { return p.r > 200 && p.g > 170 && p.b < 160; }), 300)
        << "the notice's text";
    EXPECT_GT(countIn(*image, notice, [](Rgb p) { return p.r < 70 && p.g < 70 && p.b < 70; }), 5000)
        << "the notice's dark band";
}

TEST_F(EndToEndTest, TheGamesSoundHasMusicThroughoutAndNeverComesNearClipping) {
    const std::filesystem::path sound = folder / "sound.raw";
    const std::string disk = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + sound.string();
    ASSERT_EQ(run(command("--seed 7 --tap 20:540:710 --exit-after-frames 180", disk)), 0);
    std::ifstream file(sound, std::ios::binary);
    std::vector<int16_t> samples;
    for (int16_t s = 0; file.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
    constexpr std::size_t rate = 48000;  // 16-bit mono
    const int minusOneDbfs = static_cast<int>(32767.0 * std::pow(10.0, -1.0 / 20.0));
    // The device plays silence until the program has made its sounds and runs its first frame; the music has
    // faded in a second after that.
    const auto firstSound = static_cast<std::size_t>(
        std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; }) - samples.begin());
    ASSERT_LT(firstSound + rate * 2, samples.size());
    for (std::size_t start = firstSound + rate; start + rate / 4 <= samples.size(); start += rate / 4) {
        int peak = 0;
        for (std::size_t i = start; i < start + rate / 4; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
        EXPECT_GT(peak, 1000) << "silence at " << static_cast<double>(start) / rate << " s";
        EXPECT_LE(peak, minusOneDbfs);
    }
}

TEST_F(EndToEndTest, ABadArgumentStopsWithExitCodeTwoAndAMessage) {
    EXPECT_EQ(run(command("--width wide")), 2);
    std::ifstream output(folder / "output.txt");
    std::stringstream text;
    text << output.rdbuf();
    EXPECT_EQ(text.str(), "crowd_game: --width expects a window width in pixels from 64 to 8192, got 'wide'\n");
}

}  // namespace
