/*
 * Tests a tree of moving boxes against a brute-force search. Sixty boxes are scattered over a flat
 * square and then inserted, removed, moved or left alone at random for forty rounds. After each
 * round the overlapping pairs and the colliders reported by the tree are compared with those found
 * by checking every slot directly. A wrong update of kept state therefore shows in the round where
 * it first matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "host/base/Random.h"
#include "host/physics/world/MovingColliderTree.h"

namespace host {
namespace {

using SlotPairs = std::set<std::pair<uint32_t, uint32_t>>;

// The tree may report a pair either way round, so the lower slot is put first before comparing. A
// set also swallows duplicates, which is why the test compares the number of visited pairs
// separately.
SlotPairs orderedPairs(const std::vector<std::pair<uint32_t, uint32_t>>& pairs) {
    SlotPairs ordered;
    for (auto [a, b] : pairs) ordered.insert({std::min(a, b), std::max(a, b)});
    return ordered;
}

// The pairs kept between steps must be the ones a fresh look at every box finds; a reach wider than the leaves'
// margin finds pairs whose leaves are apart. The colliders listed are the ones present, by slot.
TEST(MovingColliderTreeTest, KeptPairsAndCollidersMatchAFreshLookAsCollidersMoveComeAndGo) {
    constexpr uint32_t slotCount = 60;
    constexpr float reach = 1.5f;
    // A fixed seed gives the same moves on every run, so a failing round can be repeated.
    Random random(7);
    const auto boxAt = [](Vec3 centre) {
        return ColliderBox{centre - Vec3{0.3f, 0.3f, 0.3f}, centre + Vec3{0.3f, 0.3f, 0.3f}};
    };
    const auto scatter = [&random] { return Vec3{random.range(-6.0f, 6.0f), 0.0f, random.range(-6.0f, 6.0f)}; };

    MovingColliderTree tree(reach);
    std::vector<Vec3> centres(slotCount);
    std::vector<bool> present(slotCount, false);
    for (uint32_t slot = 0; slot < slotCount; ++slot) {
        centres[slot] = scatter();
        tree.insert(slot, boxAt(centres[slot]));
        present[slot] = true;
    }
    for (int round = 0; round < 40; ++round) {
        for (uint32_t slot = 0; slot < slotCount; ++slot) {
            // One roll decides what happens to the slot. An absent box returns with a chance of 30
            // percent; a present one is removed at 5, moved at 75 and left still at 20 percent, so
            // pairs between unmoved boxes are tested too.
            const float roll = random.range(0.0f, 1.0f);
            if (!present[slot]) {
                if (roll < 0.3f) {
                    tree.insert(slot, boxAt(centres[slot] = scatter()));
                    present[slot] = true;
                }
            } else if (roll < 0.05f) {
                tree.remove(slot);
                present[slot] = false;
            } else if (roll < 0.8f) {
                centres[slot] += Vec3{random.range(-0.4f, 0.4f), 0.0f, random.range(-0.4f, 0.4f)};
                tree.move(slot, boxAt(centres[slot]));
            }
        }
        std::vector<std::pair<uint32_t, uint32_t>> visited;
        tree.forEachOverlappingPair([&](uint32_t a, uint32_t b) { visited.push_back({a, b}); });

        SlotPairs expected;
        for (uint32_t a = 0; a < slotCount; ++a) {
            for (uint32_t b = a + 1; b < slotCount; ++b) {
                // The reference looks at all 60 * 59 / 2 = 1770 pairs. Presence is tested first,
                // so the tree is not asked for the box of a removed slot.
                if (present[a] && present[b] && tree.colliderBox(a).meets(tree.colliderBox(b), reach)) {
                    expected.insert({a, b});
                }
            }
        }
        EXPECT_EQ(visited.size(), expected.size()) << "each pair once, round " << round;
        EXPECT_EQ(orderedPairs(visited), expected) << "round " << round;

        std::vector<uint32_t> listed, presentSlots;
        tree.forEachCollider([&](uint32_t slot) { listed.push_back(slot); });
        for (uint32_t slot = 0; slot < slotCount; ++slot)
            if (present[slot]) presentSlots.push_back(slot);
        // Both are plain vectors, so the tree must list its colliders by ascending slot and
        // without repeats.
        EXPECT_EQ(listed, presentSlots) << "round " << round;
    }
}

}  // namespace
}  // namespace host
