#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiBounds.h"
#include "app/ScreenMapping.h"
#include "common/ColorSlots.h"
#include "content/GameSetup.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/SharedFields.h"
#include "host/input/InputModule.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/view/Camera.h"
#include "host/view/Screen.h"
#include "match/GameManager.h"
#include "sim/Bot.h"

namespace {

using ui_bounds::overlap;

// Screen shapes of real devices, as window sizes; the logical screen follows from them as in the desktop program.
struct Device {
    const char* name;
    int windowWidth;
    int windowHeight;
};
const Device devices[] = {{"9:16 phone", 1080, 1920},
                          {"9:19.5 phone", 1170, 2532},
                          {"9:20 phone", 1080, 2400},
                          {"3:4 tablet", 1536, 2048},
                          {"landscape desktop window", 1280, 720}};

// Something the screen shows, where it is drawn.
struct Shown {
    std::string name;
    host::Rect area;
};

std::string described(const host::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) + ")";
}

// Each of `items` lies wholly on screen and apart from the others.
void expectApartAndOnScreen(const std::vector<Shown>& items, host::Rect screen) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(ui_bounds::onScreen(items[i].area, screen))
            << items[i].name << " " << described(items[i].area) << " off screen";
        for (std::size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(overlap(items[i].area, items[j].area))
                << items[i].name << " " << described(items[i].area) << " covers " << items[j].name << " "
                << described(items[j].area);
    }
}

void expectClearOf(const Shown& thing, const std::vector<Shown>& items) {
    for (const Shown& item : items)
        EXPECT_FALSE(overlap(thing.area, item.area))
            << thing.name << " " << described(thing.area) << " covers " << item.name << " " << described(item.area);
}

bool insidePointerBorder(host::Rect r, host::Rect screen) {
    constexpr float border = 150.0f;
    return r.x >= border && r.y >= border && r.x + r.width <= screen.width - border &&
           r.y + r.height <= screen.height - border;
}

// A marker (an arrow or a pointer), as its turned shape is drawn.
struct Marker {
    std::string name;
    ui_bounds::Quad shape;
};

Marker markerOf(const host::GameObject& object) { return {object.name(), ui_bounds::quadOf(object)}; }

void expectClearOf(const Marker& marker, const std::vector<Shown>& items) {
    for (const Shown& item : items)
        EXPECT_FALSE(overlap(marker.shape, item.area))
            << marker.name << " at (" << marker.shape[0].x << ", " << marker.shape[0].y << ") covers " << item.name
            << " " << described(item.area);
}

// The game's scenes from the repo's level data on the logical screen of a device.
class HudLayoutTest : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        const ScreenMapping mapping(GetParam().windowWidth, GetParam().windowHeight);
        host::Screen::of(engine).setSize(mapping.logicalWidth(), mapping.logicalHeight());
        engine.setFixedFrameTime(1.0f / 60.0f);
        setUpGame(engine);
    }

    host::Rect screenRect() { return host::Screen::of(engine).rect(); }

    // The object at `path`, whose first name is a root's (active) and the rest a path below it (inactive too).
    host::GameObject& object(const std::string& path) {
        const std::size_t slash = path.find('/');
        host::GameObject* found = engine.scene().find(path.substr(0, slash));
        if (found && slash != std::string::npos) found = found->find(path.substr(slash + 1));
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    Shown shown(const std::string& path) { return {path, ui_bounds::of(object(path))}; }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame();
    }
    void tap(const std::string& path) {
        const host::Rect area = object(path).getComponent<host::RectTransform>()->screenRect();
        host::InputModule& input = *host::InputModule::find(engine);
        input.pointerDown(area.min() + area.size() * 0.5f);
        input.pointerUp(area.min() + area.size() * 0.5f);
        runFrames(1);
    }

    // Every text below `path` fits its rectangle in the game's font.
    void expectTextsFit(const std::string& path) {
        ASSERT_TRUE(font.isOpen()) << ui_bounds::Font::path;
        for (const UiItem& item : UiCollector::collectBelow(object(path))) {
            if (item.kind != UiItem::Kind::Text) continue;
            EXPECT_LE(font.width(item.text, item.fontSize), item.rect.width + 1.0f)
                << "\"" << item.text << "\" at " << item.fontSize << " below " << path;
        }
    }

    // The player's year label and health bar, and each shown member from its feet to its head.
    std::vector<Shown> playersCrowd() {
        std::vector<Shown> crowd;
        for (const char* part : {"Player Year Text", "Parent (health)"})
            crowd.push_back({part, ui_bounds::of(object(std::string("PLAYER/Health/") + part))});
        const host::Camera& camera = *host::Camera::main(engine.scene());
        const host::GameObject& root = object("PLAYER");
        for (std::size_t i = 0; i < root.childCount(); ++i) {
            const host::GameObject& member = root.child(i);
            if (!member.name().starts_with("Animator") || member.transform().position().y > 10.0f) continue;
            const Vec3 feet = camera.worldToScreenPoint(member.transform().position());
            const Vec3 head = camera.worldToScreenPoint(member.transform().position() + Vec3{0.0f, 2.0f, 0.0f});
            crowd.push_back({member.name(),
                             {std::min(feet.x, head.x) - memberHalfWidth, std::min(feet.y, head.y),
                              std::abs(head.x - feet.x) + 2 * memberHalfWidth, std::abs(head.y - feet.y)}});
        }
        return crowd;
    }
    // The rectangle around the whole crowd and its label.
    Shown playersCrowdAround() {
        std::vector<UiItem> corners;
        for (const Shown& part : playersCrowd())
            corners.push_back({UiItem::Kind::Box, part.area, {}, {}, 0.0f, {}, {}});
        return {"the player's crowd", ui_bounds::around(corners)};
    }

    static constexpr float memberHalfWidth = 24.0f;  // pixels a member's body reaches beside its middle line

    host::Engine engine;
    ui_bounds::Font font;
};

std::string deviceName(const ::testing::TestParamInfo<Device>& device) {
    std::string name = device.param.name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
}

INSTANTIATE_TEST_SUITE_P(Devices, HudLayoutTest, ::testing::ValuesIn(devices), deviceName);

// The menu's controls keep apart and clear of the crowd in the middle, whose year a bought start year raises.
TEST_P(HudLayoutTest, TheMenuLeavesTheCrowdAndItsYearInSight) {
    engine.loadSceneNow(gameSceneIndex);
    runFrames(2);
    std::vector<Shown> items{playersCrowdAround()};
    for (const char* part : {"Title", "Level", "Hint", "Gem_Count", "TapToStart", "GunArena", "Upgrades"})
        items.push_back(shown(std::string("Canvas/MainMenu_UI/") + part));
    expectApartAndOnScreen(items, screenRect());
    expectTextsFit("Canvas/MainMenu_UI");
}

// Everything the match can show at once, at its largest: four leaderboard lines with long texts, the three timer
// bars full, a pop-up banner (each in turn), the pointers anywhere on their border at any angle, the arrows around
// the crowd and the crowd's own label.
TEST_P(HudLayoutTest, NothingTheMatchShowsCoversAnotherThing) {
    engine.loadSceneNow(gameSceneIndex);
    runFrames(1);
    tap("Canvas/MainMenu_UI/TapToStart");
    runFrames(40);
    const std::string hud = "Canvas/Ingame_UI/";
    for (int line = 1; line <= 4; ++line) {
        host::GameObject& frame = object(hud + "Leaderboard/Line " + std::to_string(line));
        frame.getComponent<host::Image>()->setEnabled(true);
        frame.findChild("Text")->getComponent<host::Text>()->text = std::to_string(line) + ". 22222 (YOU)";
    }
    for (const char* bar : {"SpeedTimer_Fill", "DamageTimer_Fill", "FireRateTimer_Fill"})
        object(hud + "Timers/" + bar).setActive(true);
    expectTextsFit(hud + "Leaderboard");
    expectTextsFit(hud + "Timers");

    std::vector<Shown> fixed{shown(hud + "Leaderboard"), shown(hud + "InGame_Gem_Count"), shown(hud + "Timers")};
    const std::vector<Shown> crowd = playersCrowd();
    std::vector<Marker> arrows;
    for (const std::string_view color : colorSlotNames)
        arrows.push_back(markerOf(object(hud + "Arrow Parents/Arrow " + std::string(color))));
    for (const Marker& arrow : arrows) expectClearOf(arrow, crowd);

    host::GameObject& popUps = object(hud + "Pop Texts");
    for (std::size_t i = 0; i < popUps.childCount(); ++i) {
        for (std::size_t j = 0; j < popUps.childCount(); ++j) popUps.child(j).setActive(i == j);
        SCOPED_TRACE(popUps.child(i).name());
        expectTextsFit(hud + "Pop Texts/" + popUps.child(i).name());
        std::vector<Shown> all = fixed;
        all.push_back({popUps.child(i).name(), ui_bounds::of(popUps.child(i))});
        for (const Marker& arrow : arrows) expectClearOf(arrow, all);
        all.push_back(playersCrowdAround());
        expectApartAndOnScreen(all, screenRect());
    }

    // A pointer's picture turned every way at points all along the border that the pointers keep to, by the fixed
    // parts of the HUD and the banners' place.
    fixed.push_back({"the banners", ui_bounds::of(popUps.child(popUps.childCount() - 1))});
    host::GameObject& picture = object(hud + "Pointers/Pointer Blue/Picture");
    picture.getComponent<host::Image>()->setEnabled(true);
    auto& rect = *picture.getComponent<host::RectTransform>();
    const float width = static_cast<float>(host::Screen::of(engine).width());
    const float height = static_cast<float>(host::Screen::of(engine).height());
    std::vector<Vec2> border;
    for (float x = 100.0f; x <= width - 100.0f; x += 20.0f)
        border.insert(border.end(), {{x, 100.0f}, {x, height - 100.0f}});
    for (float y = 100.0f; y <= height - 100.0f; y += 20.0f)
        border.insert(border.end(), {{100.0f, y}, {width - 100.0f, y}});
    for (const Vec2 at : border)
        for (float angle = 0.0f; angle < 360.0f; angle += 15.0f) {
            rect.setScreenPosition(at);
            picture.transform().setLocalEulerAngles({0.0f, 0.0f, angle});
            const Marker pointer{"a pointer at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")",
                                 ui_bounds::quadOf(picture)};
            EXPECT_TRUE(ui_bounds::onScreen(ui_bounds::of(picture), screenRect())) << pointer.name;
            expectClearOf(pointer, fixed);
        }
}

// The same on the frames of a match that the runner's bot plays to its end: whatever shows at the same time keeps
// apart and on screen (markers of different crowds may meet each other). While the camera has not caught up with
// the crowd and it reaches into the border that the pointers keep to, markers there cannot keep off it.
TEST_P(HudLayoutTest, NothingCoversAnotherThingWhileAMatchIsPlayed) {
    engine.loadSceneNow(gameSceneIndex);
    Bot bot(engine, BotStyle::Fighter);
    const std::string hud = "Canvas/Ingame_UI/";
    int checked = 0;
    for (int frame = 0; frame < 60 * 120 && !GameManager::isGameFinished; ++frame) {
        bot.act();
        engine.runFrame();
        if (frame % 15 != 0 || !object("Canvas/Ingame_UI").activeSelf()) continue;
        ++checked;
        std::vector<Shown> hudItems;
        for (const char* part : {"Leaderboard", "InGame_Gem_Count", "Timers", "Pop Texts"}) {
            const Shown item = shown(hud + part);
            if (!ui_bounds::empty(item.area)) hudItems.push_back(item);
        }
        SCOPED_TRACE("frame " + std::to_string(frame));
        expectApartAndOnScreen(hudItems, screenRect());
        const Shown wholeCrowd = playersCrowdAround();
        expectClearOf(wholeCrowd, hudItems);
        const std::vector<Shown> crowd =
            insidePointerBorder(wholeCrowd.area, screenRect()) ? playersCrowd() : std::vector<Shown>{};
        for (const char* markers : {"Pointers", "Arrow Parents"}) {
            const host::GameObject& holder = object(hud + markers);
            for (std::size_t i = 0; i < holder.childCount(); ++i) {
                const host::Rect area = ui_bounds::of(holder.child(i));
                if (ui_bounds::empty(area)) continue;
                const Marker marker = markerOf(holder.child(i));
                EXPECT_TRUE(ui_bounds::onScreen(area, screenRect())) << marker.name << " " << described(area);
                expectClearOf(marker, hudItems);
                expectClearOf(marker, crowd);
            }
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(checked, 100) << "frames of the match looked at";
}

// The gun arena's HUD and both layouts' end screens.
TEST_P(HudLayoutTest, TheGunArenaAndTheEndScreensKeepTheirThingsApartOnScreen) {
    engine.loadSceneNow(arenaSceneIndex);
    runFrames(1);
    for (const char* marker : {"1", "2", "3", "4"}) object(std::string("Canvas/Ingame_UI/") + marker).setActive(true);
    std::vector<Shown> items;
    for (const char* part : {"Players Left Plate", "1", "2", "3", "4", "Weapon Icons", "CoinValue"})
        items.push_back(shown(std::string("Canvas/Ingame_UI/") + part));
    expectApartAndOnScreen(items, screenRect());
    expectTextsFit("Canvas/Ingame_UI");
    for (const char* screen : {"Canvas/End Screens/Win_UI", "Canvas/End Screens/Lose_UI"}) {
        object(screen).setActive(true);
        expectApartAndOnScreen({shown(std::string(screen) + "/Popup")}, screenRect());
        expectTextsFit(screen);
    }

    engine.loadSceneNow(gameSceneIndex);
    runFrames(1);
    for (const char* screen : {"Canvas/Win_UI", "Canvas/Lose_UI"}) {
        object(screen).setActive(true);
        expectApartAndOnScreen({shown(std::string(screen) + "/Popup")}, screenRect());
        expectTextsFit(screen);
    }
}

}  // namespace
