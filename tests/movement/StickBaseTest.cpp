#include <gtest/gtest.h>

#include "StickScene.h"
#include "movement/StickBase.h"

namespace {

// The stick of the movement scene with a base ring beside the knob and a face on the knob, as the game shows it.
class StickBaseTest : public stick_scene::StickSceneTest {
protected:
    void SetUp() override {
        StickSceneTest::SetUp();
        build();
        startMatch();
        host::GameObject& ringObject = engine.scene().createObject("Stick Base", engine.scene().find("Canvas"));
        auto& rect = ringObject.addComponent<host::RectTransform>();
        rect.anchorMin = rect.anchorMax = Vec2::zero();
        ring = &ringObject.addComponent<host::Image>();
        face = &engine.scene().createObject("Face", &stick->gameObject()).addComponent<host::Image>();
        ringObject.addComponent<StickBase>().knobFace = *face;
        ringRect = &rect;
        engine.runFrame();
    }
    void step(const host::InputEvent::Type type, Vec2 at) {
        if (type == host::InputEvent::Type::PointerDown) input.pointerDown(at);
        if (type == host::InputEvent::Type::PointerMove) input.pointerMove(at);
        if (type == host::InputEvent::Type::PointerUp) input.pointerUp(at);
        engine.runFrame();
    }

    host::Image* ring = nullptr;
    host::Image* face = nullptr;
    host::RectTransform* ringRect = nullptr;
};

// The ring stays where the finger went down while the knob follows it; both show only while the stick does.
TEST_F(StickBaseTest, TheRingStaysWhereTheFingerWentDownAndShowsWithTheStick) {
    using Type = host::InputEvent::Type;
    constexpr Vec2 down{300.0f, 700.0f};
    EXPECT_FALSE(ring->enabled());
    EXPECT_FALSE(face->enabled());

    step(Type::PointerDown, down);
    EXPECT_FALSE(ring->enabled()) << "a touch that has not moved shows nothing";
    step(Type::PointerMove, down + Vec2{30.0f, 10.0f});
    EXPECT_TRUE(ring->enabled());
    EXPECT_TRUE(face->enabled());
    EXPECT_EQ(ringRect->anchoredPosition, down);
    EXPECT_EQ(stickRect->anchoredPosition, (down + Vec2{30.0f, 10.0f})) << "the knob under the finger";
    step(Type::PointerMove, down + Vec2{-20.0f, -40.0f});
    EXPECT_EQ(ringRect->anchoredPosition, down);

    step(Type::PointerUp, down + Vec2{-20.0f, -40.0f});
    EXPECT_FALSE(ring->enabled());
    EXPECT_FALSE(face->enabled());
}

}  // namespace
