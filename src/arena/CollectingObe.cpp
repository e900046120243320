/*
 * Keeps one of the player's weapons visible together with its display model. The first frame draws
 * a random index, and later a touched pickup's tag is turned into one; both go through ShowWeapon,
 * which applies the same index to both arrays.
 */
#include "arena/CollectingObe.h"

#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"
#include "hud/FeedbackSounds.h"

namespace {
// The position of a tag is the weapon's index, so this order must match gunsInPlayer and
// gunModels.
constexpr std::array<std::string_view, CollectingObe::weaponCount> pickupTags{"Collect_Gun", "Collect_Gun1",
                                                                              "Collect_Gun2", "Collect_Gun3"};
}

void CollectingObe::OnFirstFrame() {
    ShowWeapon(static_cast<std::size_t>(engine().random().range(0, static_cast<int>(weaponCount))));
}

void CollectingObe::OnTriggerEnter(host::Collider& other) {
    const std::size_t weapon = WeaponOfPickup(other.gameObject().tag());
    // weaponCount is one past the last index and stands for "not a pickup", so other objects are
    // left alone.
    if (weapon == weaponCount) return;
    scene().destroy(other.gameObject());
    FeedbackSounds::PlayIn(scene(), SoundMoment::ArenaPickup);
    ShowWeapon(weapon);
}

void CollectingObe::ShowWeapon(std::size_t index) {
    ShowOnly(gunsInPlayer, index);
    ShowOnly(gunModels, index);
}

std::size_t CollectingObe::WeaponOfPickup(std::string_view tag) {
    for (std::size_t i = 0; i < pickupTags.size(); ++i)
        if (pickupTags[i] == tag) return i;
    return weaponCount;
}

void CollectingObe::ShowOnly(const std::array<host::Ref<host::GameObject>, weaponCount>& objects, std::size_t index) {
    // Everything is hidden before the chosen entry is shown, so an index out of range leaves all
    // of them hidden.
    for (const host::Ref<host::GameObject>& object : objects)
        if (object) object->setActive(false);
    if (index < objects.size() && objects[index]) objects[index]->setActive(true);
}
