#pragma once
#include <vector>

// The values of the shop, the power-ups and the spawner.
struct EconomyContent {
    // Price of the first level of each upgrade; every level bought doubles it.
    struct Shop {
        int baseSpeedCost = 100;
        int baseYearCost = 100;
        int baseFireRateCost = 100;
    };

    // What the boosts give and how long the timed ones last, in seconds.
    struct PowerUps {
        float speedIncrease = 5.0f;
        float addYear = 50.0f;
        float timer = 15.0f;  // speed
        float damageTimer = 15.0f;
        float fireRateTimer = 15.0f;
    };

    Shop shop;
    PowerUps powerUps;
    std::vector<int> spawnedPowerUps;    // power-up types the spawner places, one copy of each per wave
    std::vector<bool> chestsGiveAllies;  // one chest per entry and object wave: allies, or years
};
