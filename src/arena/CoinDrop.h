#pragma once
#include "common/Vec3.h"

namespace host {
class GameObject;
class Random;
class Scene;
}  // namespace host

// Scatters coins: copies of the template "Coin", the child of the scene object "Coins".
class CoinDrop {
public:
    static constexpr int minCoins = 3;
    static constexpr int maxCoins = 8;

    // The coin template, or null when "Coins" or its child "Coin" is missing.
    static host::GameObject* FindTemplate(const host::Scene& scene);
    // Drops 3 to 8 coins at `position` with no rotation, each activated and thrown upward (RandomKick::Upward) by
    // a change of its rigid body's velocity; returns how many were dropped (none without the template).
    static int Scatter(host::Scene& scene, host::Random& random, Vec3 position);
};
