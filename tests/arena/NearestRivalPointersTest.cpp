/*
 * Checks how NearestRivalPointers hands out rivals to the quest pointers under its holder.
 * PointerScene supplies the player, three pointers and a way to add rivals; the tests run frames
 * and read which target each pointer has. Targets are reassigned as rivals move or disappear, and
 * pointers without a rival to serve have none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PropsScene.h"
#include "arena/NearestRivalPointers.h"
#include "host/core/Scene.h"
#include "hud/Window_QuestPointer.h"

namespace {

using propstest::PropsScene;

// The player at the origin, three pointers under one holder, and rivals tagged "Enemy" where the test puts them.
struct PointerScene : PropsScene {
    PointerScene() {
        object("Player").setTag("Player");
        host::GameObject& holder = object("Pointers");
        for (int i = 0; i < 3; ++i)
            pointers.push_back(&object("Pointer", {}, &holder).addComponent<Window_QuestPointer>());
        holder.addComponent<NearestRivalPointers>();
    }
    host::GameObject& rival(Vec3 at) {
        host::GameObject& created = object("Rival", at);
        created.setTag("Enemy");
        return created;
    }

    std::vector<Window_QuestPointer*> pointers;
};

TEST(NearestRivalPointersTest, ThePointersServeTheNearestRivalsInOrderAndTheRestNone) {
    PointerScene world;
    host::GameObject& far = world.rival({0.0f, 0.0f, 50.0f});
    // Created second but 10 units away against 50, so the expected order can come from distance
    // and not from creation.
    host::GameObject& near = world.rival({-10.0f, 0.0f, 0.0f});
    world.engine.runFrame();
    EXPECT_EQ(world.pointers[0]->TargetPosition().get(), &near);
    EXPECT_EQ(world.pointers[1]->TargetPosition().get(), &far);
    EXPECT_FALSE(world.pointers[2]->TargetPosition());

    // The order follows the rivals as they move; a rival knocked out is pointed at no more.
    far.transform().setPosition({0.0f, 0.0f, 5.0f});
    // The moved rival is now 5 units away against 10, so the first pointer has to change its
    // target.
    world.engine.runFrame();
    EXPECT_EQ(world.pointers[0]->TargetPosition().get(), &far);
    world.scene().destroy(near);
    // Destruction is deferred, so a further frame is run for the pointers to see the scene without
    // the rival.
    world.engine.runFrames(2);
    EXPECT_EQ(world.pointers[0]->TargetPosition().get(), &far);
    EXPECT_FALSE(world.pointers[1]->TargetPosition());
}

TEST(NearestRivalPointersTest, WithThePlayerGoneNoRivalIsPointedAt) {
    PointerScene world;
    world.rival({0.0f, 0.0f, 20.0f});
    world.engine.runFrame();
    // Without a target beforehand, the empty pointers at the end would prove nothing.
    ASSERT_TRUE(world.pointers[0]->TargetPosition());
    world.scene().destroy(*world.scene().findWithTag("Player"));
    world.engine.runFrames(2);
    for (const Window_QuestPointer* pointer : world.pointers) EXPECT_FALSE(pointer->TargetPosition());
}

}  // namespace
