#pragma once
// Builds crowd content in code for tests: a crowd root with its 37 member slots, each member model with its bone
// paths, all era outfits, weapons and (for the player) head accessories, inactive; the attack-range child
// "collider"; and a ragdoll body template.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/EraTable.h"
#include "common/MemberPaths.h"
#include "common/Vec3.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/physics/Rigidbody.h"

namespace member_builder {

// What differs between the player's members and a rival's.
struct CrowdKind {
    std::string_view slot0Name;
    std::string_view weaponHolderPath;
    bool wearsHeadAccessories;
};
inline constexpr CrowdKind player{playerMemberName, playerWeaponHolderPath, true};
inline constexpr CrowdKind enemy{enemyMemberName, enemyWeaponHolderPath, false};

// Distance between neighbouring slots of the built formation, 7 slots to a row.
inline constexpr float slotSpacing = 2.0f;
inline constexpr int slotsPerRow = 7;

// Local position of slot `slot` in the built formation.
inline Vec3 slotPosition(int slot) {
    return {slotSpacing * static_cast<float>(slot % slotsPerRow), 0.0f,
            slotSpacing * static_cast<float>(slot / slotsPerRow)};
}

// The object at `path` below `top`, creating the missing parts.
inline host::GameObject& makePath(host::Scene& scene, host::GameObject& top, std::string_view path) {
    host::GameObject* at = &top;
    while (!path.empty()) {
        const std::size_t cut = path.find('/');
        const std::string_view part = path.substr(0, cut);
        host::GameObject* next = at->findChild(part);
        at = next ? next : &scene.createObject(std::string(part), at);
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    }
    return *at;
}

template <std::size_t N>
void addInactiveChildren(host::Scene& scene, host::GameObject& parent, const std::array<std::string_view, N>& names) {
    for (std::string_view name : names) scene.createObject(std::string(name), &parent).setActive(false);
}

// A member model named `name` under `parent`, with every outfit, weapon and head accessory inactive.
inline host::GameObject& buildMember(host::Scene& scene, host::GameObject& parent, std::string name,
                                     const CrowdKind& kind) {
    host::GameObject& member = scene.createObject(std::move(name), &parent);
    addInactiveChildren(scene, member, eraOutfitNames);
    addInactiveChildren(scene, makePath(scene, member, kind.weaponHolderPath), eraWeaponNames);
    host::GameObject& head = makePath(scene, member, headHolderPath);
    if (kind.wearsHeadAccessories) addInactiveChildren(scene, head, headAccessoryNames);
    return member;
}

// A crowd root named `name` with its 37 member slots and the child "collider".
inline host::GameObject& buildCrowd(host::Scene& scene, std::string name, const CrowdKind& kind, Vec3 position = {}) {
    host::GameObject& root = scene.createObject(std::move(name));
    root.transform().setPosition(position);
    for (int slot = 0; slot < memberSlotCount; ++slot)
        buildMember(scene, root, memberSlotName(kind.slot0Name, slot), kind)
            .transform()
            .setLocalPosition(slotPosition(slot));
    scene.createObject("collider", &root);
    return root;
}

// Member slot `slot` of a built crowd.
inline host::GameObject& memberOf(const host::GameObject& root, const CrowdKind& kind, int slot) {
    return *root.findChild(memberSlotName(kind.slot0Name, slot));
}

// Outfit, weapon or head accessory `name` of a built member.
inline host::GameObject& outfitOf(const host::GameObject& member, std::string_view name) {
    return *member.findChild(name);
}
inline host::GameObject& weaponOf(const host::GameObject& member, const CrowdKind& kind, std::string_view name) {
    return *member.find(kind.weaponHolderPath)->findChild(name);
}
inline host::GameObject& headAccessoryOf(const host::GameObject& member, std::string_view name) {
    return *member.find(headHolderPath)->findChild(name);
}

// A ragdoll body template, held under an inactive holder: its child "Animator" is a player member model, and the
// root carries the rigid body that takes the push. The caller adds the RagdollHandler.
inline host::GameObject& buildRagdollTemplate(host::Scene& scene) {
    host::GameObject& holder = scene.createObject("templates");
    holder.setActive(false);
    host::GameObject& body = scene.createObject("Ragdoll", &holder);
    body.addComponent<host::Rigidbody>();
    buildMember(scene, body, "Animator", player);
    return body;
}

// Copies of the ragdoll template spawned into the scene, in spawn order.
inline std::vector<host::GameObject*> spawnedRagdolls(const host::Scene& scene) {
    std::vector<host::GameObject*> ragdolls;
    for (const auto& root : scene.roots())
        if (root->name() == "Ragdoll" && !root->isPendingDestroy()) ragdolls.push_back(root.get());
    return ragdolls;
}

}  // namespace member_builder
