/*
 * Each frame of a started match tests for the player's crowd in a sphere, then gives the
 * navigation agent either that crowd's position or a wander point as its destination. A wander
 * point is kept until the crowd comes near it, and chasing leaves it untouched, so an interrupted
 * walk resumes toward the same point. The height is overwritten after each frame's decision and at
 * each physics step, so the agent effectively steers only x and z.
 */
#include "movement/EnemyController.h"

#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/FrameTime.h"
#include "host/core/Scene.h"
#include "host/physics/PhysicsModule.h"
#include "match/GameManager.h"
#include "movement/PlayerController.h"
#include "years/EnemyAnimatorHandler.h"

void EnemyController::OnCreated() {
    player = scene().find("PLAYER");
    agent = gameObject().getComponent<host::NavAgent>();
    const GameManager* gameManager = scene().findObjectOfType<GameManager>();
    // Comparing the remainder with 0 also catches negative odd numbers, whose remainder is -1.
    // Without a GameManager the even layout's range applies.
    const bool oddLayout = gameManager && gameManager->activeLevel % 2 != 0;
    walkPointRange = oddLayout ? walkPointRangeOddLayout : walkPointRangeEvenLayout;
}

void EnemyController::OnUpdate() {
    if (GameManager::isGameStarted) ChaseOrPatrol();
    // Runs outside the match check; until the match starts it passes on the flag's last value.
    walkFollowers.follow(isEnemyWalking);
}

void EnemyController::ChaseOrPatrol() {
    playerInSightRange = IsPlayerInSight();
    // Read before this frame's destination is set, so it reflects movement already under way.
    isEnemyWalking = agent && agent->velocity().length() >= walkingAgentSpeed;
    if (playerInSightRange)
        ChasePlayer();
    else
        Patroling();
    PinToGround();
}

void EnemyController::OnPhysicsStep() { PinToGround(); }

void EnemyController::LookAt(host::Ref<host::GameObject> target) {
    if (!target) return;
    transform().lookAt(target->transform().position());
    // lookAt also tilts toward a target at another height; keeping only the yaw leaves the crowd
    // upright.
    transform().setEulerAngles({0.0f, transform().eulerAngles().y, 0.0f});
}

bool EnemyController::IsPlayerInSight() const {
    const host::PhysicsModule* physics = host::PhysicsModule::of(*this);
    return physics && physics->overlapsSphere(transform().position(), sightRange, whatIsPlayer);
}

void EnemyController::Patroling() {
    if (!walkPointSet) SearchWalkPoint();
    if (walkPointSet && agent) agent->setDestination(walkPoint);
    // Dropping the point here makes the next wandering frame choose a new one.
    if (distance(transform().position(), walkPoint) < walkPointReached) walkPointSet = false;
}

void EnemyController::SearchWalkPoint() {
    host::Random& random = engine().random();
    // z is drawn before x; swapping the draws would give other points from the same random
    // sequence.
    const float z = random.range(-walkPointRange, walkPointRange);
    const float x = random.range(-walkPointRange, walkPointRange);
    walkPoint = {x, transform().position().y, z};
    walkPointSet = true;
}

void EnemyController::ChasePlayer() {
    if (player && agent) agent->setDestination(player->transform().position());
}

void EnemyController::PinToGround() {
    const Vec3 position = transform().position();
    transform().setPosition({position.x, PlayerController::staticYPos, position.z});
}
