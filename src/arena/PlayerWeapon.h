#pragma once
#include <array>

#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"

// The hit volume of the arena player's weapon, inside the container "Gun Shot Projectile" that each release of the
// stick switches on. Every activation swings once: it shakes the camera, plays the attack animation and knocks out
// at most one rival, which scatters coins and grows the player.
class PlayerWeapon : public host::ComponentOf<PlayerWeapon> {
public:
    static constexpr float swingSeconds = 0.3f;   // the container is switched off this long after activation
    static constexpr float growthPerKill = 0.3f;  // added to each axis of the player's scale per knock-out

    host::Ref<host::GameObject> playerScale;           // the object tagged "Player"
    host::Ref<host::GameObject> enemyCountUI;          // "Ingame_UI"
    host::Ref<host::GameObject> canvas;                // "Canvas"
    host::Ref<host::Text> playerLeftText;              // the first UI text under "Ingame_UI"
    std::array<host::Ref<host::GameObject>, 4> kills;  // the kill markers "1" to "4"
    Vec3 enemyTransformPos{};                          // world position of the rival being knocked out
    host::Ref<host::GameObject> coinsDropParent;       // "Coins"
    host::Ref<host::GameObject> coinsDrop;             // its child "Coin", the coin template
    int coinCount = 0;                                 // coins dropped by the current knock-out
    bool isCollided = false;                           // this activation has knocked out a rival
    host::Ref<host::GameObject> sword;                 // the player's child "Sword", once looked up
    host::Ref<host::GameObject> windvFx;               // the sword's child "WindVFX"

    void OnFirstFrame() override;
    // The swing starts.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(host::Collider& other) override;

    // A child volume reports a rival's collider.
    void CollideInChildren(host::Collider& other);

private:
    void Disable();
    void ShowSwingEffect();
    void KnockOut(host::Collider& other);
    void MarkKill();
    void DropCoins();
};
