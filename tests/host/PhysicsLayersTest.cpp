/*
 * Checks the layer table on its own, without a world: names and indices, bit masks, and the matrix
 * that says which layers collide. Each test starts from a fresh PhysicsLayers, in which layer 0 is
 * already named "Default" and the layers tried here collide.
 */
#include <gtest/gtest.h>

#include "host/physics/world/PhysicsLayers.h"

namespace host {
namespace {

TEST(PhysicsLayersTest, NamesAreLookedUpByIndexAndByName) {
    PhysicsLayers layers;
    layers.setName(8, "Crowd");
    layers.setName(31, "Pickups");

    EXPECT_EQ(layers.indexOf("Default"), 0);
    EXPECT_EQ(layers.indexOf("Crowd"), 8);
    EXPECT_EQ(layers.indexOf("Pickups"), 31);
    EXPECT_EQ(layers.indexOf("Missing"), -1);
    EXPECT_EQ(layers.indexOf(""), -1) << "unnamed layers must not match an empty name";
    EXPECT_EQ(layers.name(8), "Crowd");
}

TEST(PhysicsLayersTest, MasksSetOneBitPerLayer) {
    PhysicsLayers layers;
    layers.setName(3, "Walls");
    layers.setName(31, "Pickups");

    EXPECT_EQ(PhysicsLayers::mask(0), 1u);
    EXPECT_EQ(PhysicsLayers::mask(31), 0x80000000u);
    // Unknown names add no bit, so the result is 8 | 0x80000000 = 0x80000008. Their index is -1,
    // which must not reach the shift, as shifting by a negative count is undefined.
    EXPECT_EQ(layers.mask({"Walls", "Pickups", "Missing"}), (1u << 3) | (1u << 31));
}

TEST(PhysicsLayersTest, CollisionMatrixIsSymmetricAndOpenByDefault) {
    PhysicsLayers layers;
    EXPECT_TRUE(layers.collides(0, 31));
    EXPECT_TRUE(layers.collides(5, 5));

    layers.setCollision(2, 30, false);
    EXPECT_FALSE(layers.collides(2, 30));
    EXPECT_FALSE(layers.collides(30, 2));
    EXPECT_TRUE(layers.collides(2, 29)) << "only the named pair changes";
    EXPECT_TRUE(layers.collides(2, 2));

    // A layer can be kept apart from itself, so the diagonal of the matrix has its own entries.
    layers.setCollision(7, 7, false);
    EXPECT_FALSE(layers.collides(7, 7));

    // The pair was closed as 2 and 30 and is opened as 30 and 2, so both orders must reach the
    // same setting.
    layers.setCollision(30, 2, true);
    EXPECT_TRUE(layers.collides(2, 30));
}

}  // namespace
}  // namespace host
