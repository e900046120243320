/*
 * Links a rival crowd to the screen-edge pointers of its colour. The colour is read on creation,
 * so that it is known at the first frame, when the scene's pointers are gathered and those of the
 * same colour get the crowd's first child as their target.
 */
#include "hud/EnemyArrowHandler.h"

#include <utility>
#include <vector>
#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/core/SceneIndex.h"
#include "hud/Window_QuestPointer.h"
#include "years/EnemyChangeEra.h"

void EnemyArrowHandler::OnCreated() {
    if (const auto* era = gameObject().getComponent<EnemyChangeEra>()) colorCode = era->color;
}

void EnemyArrowHandler::OnFirstFrame() {
    // From the scene index rather than a walk of every object: each rival does this at its first frame.
    std::vector<std::pair<const host::Component*, Window_QuestPointer*>> found;
    scene().forEachComponentOfType<Window_QuestPointer>(
        [&found](Window_QuestPointer& pointer) { found.emplace_back(&pointer, &pointer); });
    pointers.clear();
    for (Window_QuestPointer* pointer : host::SceneIndex::inSceneOrder(std::move(found)))
        pointers.emplace_back(pointer);
    // Without a child there is no marker to hand over, but `pointers` is filled all the same.
    if (gameObject().childCount() == 0) return;
    host::GameObject& marker = gameObject().child(0);
    for (const host::Ref<Window_QuestPointer>& pointer : pointers)
        if (pointer->color == colorCode) pointer->SetTargetPosition(marker);
}
