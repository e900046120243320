/*
 * Brackets the two-second delay of DestroyObject: the object is there after 1.9 s and gone after
 * 2.1 s.
 */
#include <gtest/gtest.h>

#include "PropsScene.h"
#include "arena/DestroyObject.h"

namespace {

TEST(DestroyObjectTest, TheObjectIsRemovedTwoSecondsAfterItsFirstFrame) {
    propstest::PropsScene world;
    world.object("pieces").addComponent<DestroyObject>();
    world.engine.runFor(1.9);
    EXPECT_EQ(world.count("pieces"), 1);
    world.engine.runFor(0.2);
    EXPECT_EQ(world.count("pieces"), 0);
}

}  // namespace
