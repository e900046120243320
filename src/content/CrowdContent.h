#pragma once
#include <string>
#include <vector>

#include "common/Vec3.h"

// The crowds of the game scene as the level data describes them: the player's crowd and the rival crowds, where
// they start, with which year and live points, and the values set per crowd object.
struct CrowdContent {
    // The year exchange values set on PlayerYear and EnemyYear.
    struct YearRules {
        float defaultYearValue = 500.0f;  // threshold year
        float defaultDamage = 50.0f;      // flat gain below the threshold
        float damageValue = 10.0f;        // percentage gain from the threshold on
    };

    struct Player {
        Vec3 position;
        float startYear = 100.0f;
        int livePoints = 100;  // 100 per member at the start
        float speedInspector = 10.0f;
        YearRules yearRules;
        float powerUpDamage = 10.0f;  // percentage points added under the damage power-up
        float baseTimerToAttack = 3.0f;
        float bodyRadius = 0.5f;  // the character mover's capsule
        float bodyHeight = 2.0f;
    };

    // The rivals' navigation agent.
    struct Agent {
        float speed = 3.5f;
        float acceleration = 8.0f;
        float angularSpeed = 120.0f;
        float radius = 1.0f;
        float stoppingDistance = 0.0f;
    };

    struct Rival {
        std::string color;  // one of the six colour names, each used once
        Vec3 position;
        float startYear = 100.0f;
        int livePoints = 100;
    };

    float formationSpacing = 1.0f;  // distance between neighbouring member slots
    float attackRangeSize = 4.0f;   // side of an attack-range volume before the crowd handler scales it
    Player player;
    YearRules rivalYearRules;
    float rivalTimerToAttack = 3.0f;
    float rivalSightRange = 15.0f;
    float rivalBodySize = 4.0f;  // side of the square body that attack ranges touch
    Agent agent;
    std::vector<Rival> rivals;
};
