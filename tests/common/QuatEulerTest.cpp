#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "common/Quat.h"

namespace {

// One angle read alone must keep the very bits of the same angle out of euler(), at the poles of x too.
TEST(QuatEulerTest, OneAngleReadAloneHasTheBitsOfTheSameAngleOfAllThree) {
    const Vec3 angles[] = {{0, 0, 0},          {-0.0f, 0, 0},  {0, 37.5f, 0}, {12, 250, -33}, {-80, 10, 170},
                           {90, 45, 0},        {-90, 200, 30}, {89.9f, 5, 7}, {89.99f, 5, 7}, {-89.999f, 300, 15},
                           {0, -0.0f, 359.9f}, {180, 90, 90},  {45, 45, 45}};
    for (const Vec3 a : angles) {
        SCOPED_TRACE(testing::Message() << a.x << "," << a.y << "," << a.z);
        for (const Quat q : {Quat::fromEuler(a), Quat::lookRotation({a.x, a.y * 0.1f, a.z + 1.0f})}) {
            const Vec3 all = q.euler();
            EXPECT_EQ(std::bit_cast<std::uint32_t>(q.eulerX()), std::bit_cast<std::uint32_t>(all.x));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(q.eulerY()), std::bit_cast<std::uint32_t>(all.y));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(q.eulerZ()), std::bit_cast<std::uint32_t>(all.z));
        }
    }
    const Quat straightUp{0.70710677f, 0.0f, 0.0f, 0.70710677f};  // x at its pole: z is folded into y
    EXPECT_EQ(straightUp.eulerZ(), 0.0f);
}

}  // namespace
