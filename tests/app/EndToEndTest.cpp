#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "StoredPngReader.h"

// Starts the desktop program on the demo scene in a real window (under a virtual display when there is no
// display), lets it draw a few frames, and checks what its screenshot shows.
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

    // Software rendering and no sound device, so the run is the same on every machine. The display and sound
    // libraries keep allocations until exit that the leak checker of a sanitizer build cannot tell apart from ours,
    // so the program runs without it; the unit tests check the front end's own code for leaks.
    std::string command(const std::string& options) const {
        return "LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy LSAN_OPTIONS=detect_leaks=0 timeout 120 " + *prefix +
               CROWD_GAME_PROGRAM + " --data-folder " + folder.string() + " " + options + " > " +
               (folder / "output.txt").string() + " 2>&1";
    }

    std::optional<std::string> prefix;
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "crowd_game_end_to_end";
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

TEST_F(EndToEndTest, TheGameStartsAndDrawsItsFirstScreen) {
    const std::filesystem::path shot = folder / "game.png";
    ASSERT_EQ(run(command("--seed 7 --exit-after-frames 30 --screenshot " + shot.string())), 0);
    const auto image = storedpng::readFile(shot.string());
    ASSERT_TRUE(image.has_value()) << "no readable screenshot";
    std::set<uint32_t> colours;
    for (int y = 0; y < image->height; y += 4)
        for (int x = 0; x < image->width; x += 4) {
            const Rgb p = at(*image, x, y);
            colours.insert(static_cast<uint32_t>(p.r << 16 | p.g << 8 | p.b));
        }
    EXPECT_GT(colours.size(), 50u) << "a blank or nearly blank picture";
}

TEST_F(EndToEndTest, ABadArgumentStopsWithExitCodeTwoAndAMessage) {
    EXPECT_EQ(run(command("--width wide")), 2);
    std::ifstream output(folder / "output.txt");
    std::stringstream text;
    text << output.rdbuf();
    EXPECT_EQ(text.str(), "crowd_game: --width expects a window width in pixels from 64 to 8192, got 'wide'\n");
}

}  // namespace
