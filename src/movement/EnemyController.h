#pragma once
#include <cstdint>

#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/navigation/NavAgent.h"
#include "years/WalkFollowers.h"

class EnemyAnimatorHandler;

// Moves a rival crowd over the navigation mesh: wanders from one random arena point to the next, chases the
// player's crowd while it is within sight, pins the crowd to the shared ground height and tells the members
// whether the crowd walks.
class EnemyController : public host::ComponentOf<EnemyController> {
public:
    host::Ref<host::NavAgent> agent;     // on the same object
    host::Ref<host::GameObject> player;  // the object named "PLAYER"; chased at its current position
    uint32_t whatIsPlayer = 0;           // layer mask of the player crowd's colliders
    Vec3 walkPoint{};                    // the current wander destination, world coordinates
    bool walkPointSet = false;           // a wander destination is held
    float walkPointRange = 0.0f;         // half the side of the square around the world origin wander points come from
    float sightRange = 0.0f;             // radius of the sight sphere around the crowd
    bool playerInSightRange = false;     // this frame's sight test
    bool isEnemyWalking = false;         // the crowd moves; shown by the members' walk animation
    WalkFollowers<EnemyAnimatorHandler> walkFollowers;  // the members, told when isEnemyWalking changes

    static constexpr float walkingAgentSpeed = 0.15f;         // agent speed from which the crowd counts as walking
    static constexpr float walkPointReached = 1.0f;           // distance at which a wander destination is dropped
    static constexpr float walkPointRangeEvenLayout = 62.0f;  // wander range of layout 0
    static constexpr float walkPointRangeOddLayout = 36.0f;   // wander range of layout 1

    void OnCreated() override;
    // Sight, walking flag, chase or wander, height: while the match has started. The members follow the walking
    // flag at every frame.
    void OnUpdate() override;
    // Keeps the crowd on the ground height, also before the match starts.
    void OnPhysicsStep() override;

    // Turns the crowd, about the vertical axis only, to face `target`'s position; nothing without a target.
    void LookAt(host::Ref<host::GameObject> target);

private:
    void ChaseOrPatrol();
    bool IsPlayerInSight() const;
    void Patroling();
    void SearchWalkPoint();
    void ChasePlayer();
    void PinToGround();
};
