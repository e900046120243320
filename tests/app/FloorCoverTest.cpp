#include <gtest/gtest.h>

#include "app/FloorCover.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/SharedFields.h"
#include "host/view/Camera.h"

using namespace host;

namespace {

// A camera 20 above the origin, tilted `pitch` degrees down from level, and the picture's view-projection.
struct TiltedCamera {
    Engine engine;
    Camera* camera = nullptr;
    explicit TiltedCamera(float pitch) {
        SharedFields::resetAll();
        camera = &engine.scene().createObject("camera").addComponent<Camera>();
        camera->transform().setPosition({0, 20, 0});
        camera->transform().setRotation(Quat::fromEuler({pitch, 0, 0}));
    }
    Mat4 viewProjection() const { return camera->projectionMatrix() * camera->viewMatrix(); }
};

// Patches of `size` side by side over [-half, half] in x and z at height 0.
std::vector<SceneDrawList::Instance> grid(float half, float size) {
    std::vector<SceneDrawList::Instance> patches;
    for (float x = -half + size / 2; x < half; x += size)
        for (float z = -half + size / 2; z < half; z += size)
            patches.push_back({Mat4::translation({x, 0, z}) * Mat4::scale({size, 1, size}), {0.3f, 0.6f, 0.3f, 1}});
    return patches;
}

TEST(FloorCoverTest, TheCornerRaysMeetTheGroundAndMissItWhenTheHorizonIsInThePicture) {
    const TiltedCamera down(90.0f);  // straight down: 60 degrees high, 9:16, so 11.55 deep and 6.5 wide each way
    const auto footprint = FloorCover::footprint(down.viewProjection(), 0.0f);
    ASSERT_TRUE(footprint);
    for (const Vec3& corner : *footprint) {
        EXPECT_NEAR(std::fabs(corner.z), 11.55f, 0.05f);
        EXPECT_NEAR(std::fabs(corner.x), 6.50f, 0.05f);
        EXPECT_FLOAT_EQ(corner.y, 0.0f);
    }
    EXPECT_FALSE(FloorCover::footprint(TiltedCamera(10.0f).viewProjection(), 0.0f)) << "the top corners look above";
    EXPECT_FALSE(FloorCover::footprint(down.viewProjection(), 25.0f)) << "the plane is behind the camera";
}

TEST(FloorCoverTest, ALayerCoversThePictureOnlyWhenItFillsIt) {
    const TiltedCamera down(90.0f);
    const std::array<Vec3, 4> footprint = *FloorCover::footprint(down.viewProjection(), 0.0f);
    // Patches 4 wide from -16 to 16, eight to a column: the one at 27 lies under the middle of the picture, the one
    // at 5 far out to the side of it.
    std::vector<SceneDrawList::Instance> holed = grid(16, 4);
    holed.erase(holed.begin() + 27);
    std::vector<SceneDrawList::Instance> trimmed = grid(16, 4);
    trimmed.erase(trimmed.begin() + 5);
    // Two areas of patches, one left of x = 0 and one right of it, as the arena's grounds lie.
    const auto twoGrids = [](float gap, float shift) {
        std::vector<SceneDrawList::Instance> patches;
        for (float x = -14; x < 0; x += 4)
            for (float z = -14; z < 16; z += 4)
                patches.push_back({Mat4::translation({x - gap, 0, z}) * Mat4::scale({4, 1, 4}), {0.3f, 0.6f, 0.3f, 1}});
        for (float x = 2; x < 16; x += 4)
            for (float z = -14; z < 16; z += 4)
                patches.push_back(
                    {Mat4::translation({x - shift, 0, z}) * Mat4::scale({4, 1, 4}), {0.3f, 0.6f, 0.3f, 1}});
        return patches;
    };
    const std::vector<SceneDrawList::Instance> apart = twoGrids(0.5f, 0.0f);
    const std::vector<SceneDrawList::Instance> overlapping = twoGrids(0.0f, 1.0f);
    std::vector<SceneDrawList::Instance> turned = grid(16, 4);
    turned[3].model = turned[3].model * Mat4::rotation(Quat::fromEuler({0, 30, 0}));
    const struct {
        const char* what;
        std::vector<SceneDrawList::Instance> patches;
        bool covers;
    } cases[] = {
        {"a grid wider than the picture", grid(16, 4), true},
        {"two grids side by side", twoGrids(0.0f, 0.0f), true},
        {"two grids apart", apart, false},
        {"two grids overlapping", overlapping, false},
        {"a grid narrower than the picture", grid(8, 4), false},
        {"a grid with a patch missing in the picture", holed, false},
        {"a grid with a patch missing beside the picture", trimmed, true},
        {"a grid with a turned patch", turned, false},
        {"no patches", {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(FloorCover::covers(footprint, c.patches), c.covers) << c.what;
}

TEST(FloorCoverTest, APatchIsWithinReachWhenItsFarthestCornerIs) {
    const Mat4 patch = Mat4::translation({10, 0, 0}) * Mat4::scale({4, 1, 4});  // corners 8..12 along x, -2..2 in z
    const Vec3 eye{0, 0, 0};
    EXPECT_TRUE(FloorCover::withinReach(patch, eye, 12.2f));  // the far corners are 12.17 away
    EXPECT_FALSE(FloorCover::withinReach(patch, eye, 12.1f));
    EXPECT_FALSE(FloorCover::withinReach(patch, eye, 10.5f)) << "the centre is within, the far corners are not";
}

}  // namespace
