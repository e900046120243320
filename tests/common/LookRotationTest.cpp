#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "common/Quat.h"

namespace {

// Worked out for many at once, each rotation has the bits of its own lookRotation: the odd cases among ordinary
// ones, in a number of rotations that does not fill the last group.
TEST(LookRotationTest, ManyAtOnceGiveTheBitsOfOneByOne) {
    std::vector<Vec3> forwards = {{0, 0, 0}, {0, 3, 0}, {0, -1e-3f, 0}, {1e-7f, 0, 0}, {0, 0, -2}, {-1, 0, 0}};
    std::mt19937 random(3);
    std::uniform_real_distribution<float> part(-40.0f, 40.0f);
    for (int i = 0; i < 1000; ++i) forwards.push_back({part(random), part(random) * 0.1f, part(random)});
    for (Vec3 up : {Vec3::up(), Vec3{0.3f, 1, 0}}) {
        std::vector<Quat> together(forwards.size());
        Quat::lookRotations(forwards, up, together);
        for (std::size_t i = 0; i < forwards.size(); ++i) {
            const Quat alone = Quat::lookRotation(forwards[i], up);
            ASSERT_EQ(std::memcmp(&together[i], &alone, sizeof(Quat)), 0) << i;
        }
    }
}

}  // namespace
