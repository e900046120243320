#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// On the arena player: shows one of its four weapons (and the matching display model), a random one at the start
// and the one of each weapon pickup touched.
class CollectingObe : public host::ComponentOf<CollectingObe> {
public:
    static constexpr std::size_t weaponCount = 4;

    host::Ref<host::GameObject> spawnlanacakObjeler;                    // carried for the content; unused
    std::array<host::Ref<host::GameObject>, weaponCount> gunsInPlayer;  // held weapons: sword, shovel, shuriken, rifle
    std::array<host::Ref<host::GameObject>, weaponCount> gunModels;     // matching display models

    void OnFirstFrame() override;
    void OnTriggerEnter(host::Collider& other) override;

    // Shows weapon `index` and its model and hides all the others; missing entries are skipped.
    void ShowWeapon(std::size_t index);

    // The weapon a pickup with this tag gives ("Collect_Gun", "Collect_Gun1" ... "Collect_Gun3"), or weaponCount.
    static std::size_t WeaponOfPickup(std::string_view tag);

private:
    static void ShowOnly(const std::array<host::Ref<host::GameObject>, weaponCount>& objects, std::size_t index);
};
