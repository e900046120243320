/*
 * Sorts the tagged rivals by distance to the player every frame and hands them to the pointers by
 * index. With three pointers and two rivals, the third pointer receives null.
 */
#include "arena/NearestRivalPointers.h"

#include <algorithm>

#include "host/core/Scene.h"

void NearestRivalPointers::OnCreated() {
    for (Window_QuestPointer* pointer : gameObject().getComponentsInChildren<Window_QuestPointer>(true))
        pointers.emplace_back(pointer);
    player = scene().findWithTag("Player");
}

void NearestRivalPointers::OnUpdate() {
    const std::vector<host::GameObject*> rivals = RivalsByDistance();
    for (std::size_t i = 0; i < pointers.size(); ++i)
        if (pointers[i]) pointers[i]->SetTargetPosition(i < rivals.size() ? rivals[i] : nullptr);
}

std::vector<host::GameObject*> NearestRivalPointers::RivalsByDistance() const {
    std::vector<host::GameObject*> rivals = scene().findAllWithTag("Enemy");
    // With no player there is nothing to measure from; the empty list gives every pointer a null
    // target.
    if (!player) return {};
    const Vec3 from = player->transform().position();
    // The stable sort keeps rivals at equal distance in scene order, so ties give the same result
    // each frame.
    std::stable_sort(rivals.begin(), rivals.end(), [from](const host::GameObject* a, const host::GameObject* b) {
        return distance(from, a->transform().position()) < distance(from, b->transform().position());
    });
    return rivals;
}
