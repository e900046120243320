#pragma once
#include <cstdint>

#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/navigation/NavAgent.h"

// Roams an arena rival over the navigation mesh: from one random destination within walkPointRange of it to the
// next, inside the arena's bands (z in [-70, 70], x in [-90, 45] or [75, 210]) and only where there is ground.
class EnemyControl : public host::ComponentOf<EnemyControl> {
public:
    static constexpr float minZ = -70.0f;
    static constexpr float maxZ = 70.0f;
    static constexpr float westMinX = -90.0f;
    static constexpr float westMaxX = 45.0f;
    static constexpr float eastMinX = 75.0f;
    static constexpr float eastMaxX = 210.0f;
    static constexpr float walkPointReached = 1.0f;  // distance at which a destination is dropped
    static constexpr float groundProbe = 2.0f;       // length of the downward ray that finds ground
    // Offsets drawn per axis and frame before the search waits for the next frame; a rival that no offset within
    // its range can bring into a band keeps trying, one bounded search per frame.
    static constexpr int drawsPerFrame = 32;

    host::Ref<host::NavAgent> agent;  // on the same object
    uint32_t whatIsGround = 0;        // layers that count as walkable ground
    Vec3 walkPoint{};                 // the current destination
    bool walkPointSet = false;        // a destination is chosen
    float walkPointRange = 0.0f;      // largest offset per axis of a new destination

    void OnCreated() override;
    void OnUpdate() override;

    static bool IsInBandsX(float x);
    static bool IsInBandsZ(float z);

private:
    void SearchWalkPoint();
    // An offset within ±walkPointRange that brings `from` into the band test, within drawsPerFrame draws.
    bool DrawOffset(float from, bool (*inBand)(float), float& offset);
    bool IsOverGround(Vec3 candidate) const;
};
