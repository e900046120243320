#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiContrast.h"
#include "app/SceneRenderer.h"
#include "content/ArenaFile.h"
#include "content/GameContent.h"
#include "content/GameSetup.h"
#include "economy/BuyButtonFeedback.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/SharedFields.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "hud/LeaderboardHandler.h"

namespace {

constexpr double least = 4.5;  // the usual minimum for text
constexpr Color noOutline{0.0f, 0.0f, 0.0f, 0.0f};

// Everything a text can float over: the grounds, tiles, walls and obstacles of both layouts and the arena and the
// land beyond them, read from the level data, and the sky.
std::vector<Color> grounds() {
    const GameContent game = GameContent::read(GameContent::defaultFolder());
    std::vector<Color> colours{SceneRenderer::skyColor};
    for (const LevelLayout& layout : game.layouts)
        colours.insert(colours.end(), {layout.groundColor, layout.wallColor, layout.obstacleColor,
                                       layout.look.tileColor, layout.look.landColor});
    const ArenaContent arena = readArenaFile(GameContent::defaultFolder() / "arena.json");
    colours.insert(colours.end(), {arena.groundColor, arena.wallColor, arena.look.tileColor, arena.look.landColor});
    return colours;
}

// The images above `object`, nearest first, which it is drawn on.
std::vector<Color> platesUnder(const host::GameObject& object) {
    std::vector<Color> plates;
    for (const host::GameObject* up = &object; up; up = up->parent())
        if (const auto* image = up->getComponent<host::Image>()) plates.push_back(image->color);
    return plates;
}

// What lies behind `object` over `ground`: its plates laid on the ground, farthest first.
Color behind(const std::vector<Color>& plates, Color ground) {
    Color seen = ground;
    for (auto plate = plates.rbegin(); plate != plates.rend(); ++plate) seen = ui_contrast::over(*plate, seen);
    return seen;
}

// Each text against what is behind it on every ground: its outline where it has one, else its plates.
void expectLegible(const std::string& name, Color colour, Color outline, const std::vector<Color>& plates) {
    for (const Color ground : grounds()) {
        const Color backdrop =
            outline.a > 0.0f ? ui_contrast::over(outline, behind(plates, ground)) : behind(plates, ground);
        const double contrast = ui_contrast::ratio(ui_contrast::over(colour, backdrop), backdrop);
        EXPECT_GE(contrast, least) << name << " over the ground (" << ground.r << ", " << ground.g << ", " << ground.b
                                   << ")";
    }
}

class TextContrastTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        setUpGame(engine);
    }

    void expectEveryTextLegible() {
        engine.scene().forEachComponentOfType<host::Text>([](const host::Text& text) {
            expectLegible(text.gameObject().name() + " \"" + text.text + "\"", text.color, text.outlineColor,
                          platesUnder(text.gameObject()));
        });
    }

    host::Engine engine;
};

TEST_F(TextContrastTest, EveryTextOfTheGameSceneStandsOutFromWhatIsBehindIt) {
    engine.loadSceneNow(gameSceneIndex);
    expectEveryTextLegible();
}

TEST_F(TextContrastTest, EveryTextOfTheGunArenaStandsOutFromWhatIsBehindIt) {
    engine.loadSceneNow(arenaSceneIndex);
    expectEveryTextLegible();
}

// Colours the components write at run time: the leaderboard's line colours and the buy buttons' two states.
TEST_F(TextContrastTest, ColoursWrittenWhileThePlayerPlaysStandOutToo) {
    engine.loadSceneNow(gameSceneIndex);
    const auto& board = *engine.scene().findObjectOfType<LeaderboardHandler>();
    ASSERT_FALSE(board.texts.empty());
    const std::vector<Color> line = platesUnder(board.texts[0]->gameObject());
    for (const Color colour : board.colors) expectLegible("a leaderboard line", colour, noOutline, line);
    expectLegible("the player's leaderboard line", board.cyanColor, noOutline, line);
    for (const BuyButtonFeedback* buy : engine.scene().findObjectsOfType<BuyButtonFeedback>()) {
        std::vector<Color> plates = platesUnder(buy->gameObject());
        plates.front() = buy->payableFace;
        expectLegible("a price that can be paid", buy->payableLabel, noOutline, plates);
        plates.front() = buy->unpayableFace;
        expectLegible("a price that cannot be paid", buy->unpayableLabel, noOutline, plates);
    }
}

}  // namespace
