#pragma once
#include <string_view>

#include "content/CrowdContent.h"
#include "content/MemberModel.h"
#include "content/SceneTemplates.h"
#include "host/core/Scene.h"

// Builds the crowds: the player's crowd root "PLAYER" and one root per rival colour, each at its start position on
// the ground height, with its 37 member slots laid out in a sunflower spiral (lower slots nearer the centre), its
// attack-range child "collider", the canvas over it, and the components that make it a crowd.
class CrowdBuilder {
public:
    CrowdBuilder(host::Scene& scene, const CrowdContent& crowds, const SceneTemplates& templates);

    host::GameObject& buildPlayer();
    host::GameObject& buildRival(const CrowdContent::Rival& rival);

private:
    host::GameObject& crowdRoot(std::string name, std::string_view tag, int layer, Vec3 position);
    void addPlayerBody(host::GameObject& root);
    void addPlayerCrowd(host::GameObject& root);
    void addPlayerCanvas(host::GameObject& root);
    void addPlayerEffects(host::GameObject& root);
    void addArrowGuides(host::GameObject& root);
    void addRivalBody(host::GameObject& root);
    void addRivalCrowd(host::GameObject& root, const CrowdContent::Rival& rival);
    void addRivalCanvas(host::GameObject& root, Color textColor);
    // The attack-range volume "collider" on the attack-range layer.
    host::GameObject& addAttackRange(host::GameObject& root);
    // Member slots 0 to 36 with an animator and the animation handler `Handler`, throwing the era templates.
    template <class Handler>
    void addMembers(host::GameObject& root, std::string_view slot0Name, const MemberModel::Style& style);

    host::Scene& scene_;
    const CrowdContent& crowds_;
    const SceneTemplates& templates_;
};
