#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "UiBounds.h"
#include "app/UiCollector.h"
#include "common/ColorSlots.h"
#include "content/GameSetup.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/SharedFields.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/view/Camera.h"
#include "match/GameManager.h"

namespace {

// Angle in degrees between two screen directions, 0 to 180.
float degreesBetween(Vec2 a, Vec2 b) {
    const float cross = a.x * b.y - a.y * b.x;
    const float along = a.x * b.x + a.y * b.y;
    return std::fabs(std::atan2(cross, along)) * 180.0f / std::numbers::pi_v<float>;
}

// The real game scene with the match running and its in-match panel shown, drawn the way the front end draws it.
class RivalArrowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 60.0f);
        setUpGame(engine);
        engine.loadSceneNow(gameSceneIndex);
        engine.runFrame();
        GameManager::isGameStarted = true;
        scene().find("Canvas")->findChild("Ingame_UI")->setActive(true);
        engine.runFrame();
    }

    host::Scene& scene() { return engine.scene(); }

    // Where the arrow points on screen as drawn: from its pivot to the middle of its right edge, its tip.
    std::optional<Vec2> drawnDirection(const host::GameObject& arrow) {
        const host::RectTransform& rect = *arrow.getComponent<host::RectTransform>();
        const host::Rect laidOut = rect.screenRect();
        for (const UiItem& item : UiCollector::collect(engine.scene())) {
            if (item.kind != UiItem::Kind::Box || !(item.rect == laidOut) ||
                !(item.color == arrow.getComponent<host::Image>()->color))
                continue;
            const Vec2 tip{laidOut.x + laidOut.width, laidOut.y + laidOut.height * 0.5f};
            return item.placement.apply(tip) - item.placement.apply(rect.screenPosition());
        }
        return std::nullopt;
    }

    host::Engine engine;
};

// Each case moves one rival crowd to a place around the player's crowd on the ground and runs a frame; its arrow
// must point across the screen from the player's crowd toward where that rival shows. The camera looks ahead and
// down, so ahead is up the screen and to the right is right; ground diagonals come out a little flattened.
TEST_F(RivalArrowsTest, EachArrowPointsOnScreenFromThePlayersCrowdTowardItsRival) {
    struct Case {
        const char* name;
        Vec3 offset;  // from the player's crowd, on the ground
    };
    const Case cases[] = {
        {"ahead", {0.0f, 0.0f, 12.0f}},  {"to the right", {12.0f, 0.0f, 0.0f}}, {"to the left", {-12.0f, 0.0f, 0.0f}},
        {"behind", {0.0f, 0.0f, -5.0f}}, {"ahead left", {-8.0f, 0.0f, 8.0f}},   {"behind right", {6.0f, 0.0f, -4.0f}},
    };
    const host::GameObject& crowd = *scene().find("PLAYER");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string color(colorSlotNames[i % colorSlotNames.size()]);
        SCOPED_TRACE(std::string(c.name) + ", rival " + color);
        host::GameObject& rival = *scene().find("Enemy " + color);
        const Vec3 placed = crowd.transform().position() + c.offset;
        rival.transform().setPosition({placed.x, rival.transform().position().y, placed.z});
        engine.runFrame();

        const host::Camera& camera = *host::Camera::main(scene());
        const Vec3 rivalOnScreen = camera.worldToScreenPoint(placed);
        const Vec3 crowdOnScreen = camera.worldToScreenPoint(crowd.transform().position());
        ASSERT_GT(rivalOnScreen.z, 0.0f) << "in front of the camera";
        const Vec2 towardRival{rivalOnScreen.x - crowdOnScreen.x, rivalOnScreen.y - crowdOnScreen.y};

        const host::GameObject& arrow = *scene().find("Canvas/Ingame_UI/Arrow Parents/Arrow " + color);
        ASSERT_TRUE(arrow.activeInHierarchy());
        const std::optional<Vec2> pointing = drawnDirection(arrow);
        ASSERT_TRUE(pointing.has_value()) << "the arrow is drawn";
        EXPECT_LT(degreesBetween(*pointing, towardRival), 12.0f)
            << "points (" << pointing->x << ", " << pointing->y << "), the rival lies (" << towardRival.x << ", "
            << towardRival.y << ")";
    }
}

// Two rivals in the same direction: their arrows line up one behind the other, both outside the crowd's members.
TEST_F(RivalArrowsTest, ArrowsTowardCrowdsInTheSameDirectionLineUpInsteadOfLyingOnEachOther) {
    const host::GameObject& crowd = *scene().find("PLAYER");
    for (const char* color : {"Blue", "Green"}) {
        host::GameObject& rival = *scene().find(std::string("Enemy ") + color);
        const Vec3 placed = crowd.transform().position() + Vec3{12.0f, 0.0f, 0.0f};
        rival.transform().setPosition({placed.x, rival.transform().position().y, placed.z});
    }
    engine.runFrame();
    const auto radiusOf = [this](const char* color) {
        const auto& rect = *scene()
                                .find(std::string("Canvas/Ingame_UI/Arrow Parents/Arrow ") + color)
                                ->getComponent<host::RectTransform>();
        return -rect.pivot.x * rect.sizeDelta.x;
    };
    const float first = radiusOf("Blue");
    const float second = radiusOf("Green");
    const float length =
        scene().find("Canvas/Ingame_UI/Arrow Parents/Arrow Blue")->getComponent<host::RectTransform>()->sizeDelta.x;
    EXPECT_GE(std::fabs(second - first), length) << "one behind the other";
    const host::Camera& camera = *host::Camera::main(scene());
    const Vec3 centre = camera.worldToScreenPoint(crowd.transform().position());
    for (std::size_t i = 0; i < crowd.childCount(); ++i) {
        const host::GameObject& member = crowd.child(i);
        if (!member.name().starts_with("Animator") || member.transform().position().y > 10.0f) continue;
        const Vec3 feet = camera.worldToScreenPoint(member.transform().position());
        EXPECT_LT(feet.x - centre.x, std::min(first, second)) << member.name() << " reaches past the arrows";
    }
}

// A HUD panel moved into an arrow's way: the next frame lays the arrow off it (short of it or beyond it).
TEST_F(RivalArrowsTest, AnArrowKeepsOffAHudPanelInItsWay) {
    const host::GameObject& crowd = *scene().find("PLAYER");
    const std::string color(colorSlotNames[0]);
    host::GameObject& rival = *scene().find("Enemy " + color);
    const Vec3 placed = crowd.transform().position() + Vec3{12.0f, 0.0f, 0.0f};
    rival.transform().setPosition({placed.x, rival.transform().position().y, placed.z});
    engine.runFrame();
    const host::GameObject& arrow = *scene().find("Canvas/Ingame_UI/Arrow Parents/Arrow " + color);
    const ui_bounds::Quad laid = ui_bounds::quadOf(arrow);

    host::GameObject& counter = *scene().find("Canvas/Ingame_UI/InGame_Gem_Count");
    counter.getComponent<host::RectTransform>()->setScreenPosition((laid[0] + laid[2]) * 0.5f);
    ASSERT_TRUE(ui_bounds::overlap(laid, ui_bounds::of(counter))) << "the panel lies on the arrow";
    engine.runFrame();
    EXPECT_FALSE(ui_bounds::overlap(ui_bounds::quadOf(arrow), ui_bounds::of(counter)));
}

}  // namespace
