/*
 * Finds the coin template in the scene, draws a number of coins and throws each copy upward with
 * its own random kick. Without a template it returns before drawing, so no random numbers are used
 * up.
 */
#include "arena/CoinDrop.h"

#include "arena/RandomKick.h"
#include "common/Quat.h"
#include "host/base/Random.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/physics/Rigidbody.h"

host::GameObject* CoinDrop::FindTemplate(const host::Scene& scene) {
    host::GameObject* coins = scene.find("Coins");
    return coins ? coins->findChild("Coin") : nullptr;
}

int CoinDrop::Scatter(host::Scene& scene, host::Random& random, Vec3 position) {
    host::GameObject* coinTemplate = FindTemplate(scene);
    if (!coinTemplate) return 0;
    // The upper bound is exclusive, so the + 1 is what makes 8 coins possible.
    const int count = random.range(minCoins, maxCoins + 1);
    for (int i = 0; i < count; ++i) {
        host::GameObject& coin = scene.instantiate(*coinTemplate, position, Quat::identity());
        coin.setActive(true);  // the template may be kept inactive so that it is no live coin itself
        if (auto* body = coin.getComponent<host::Rigidbody>()) body->addVelocityChange(RandomKick::Upward(random));
    }
    return count;
}
