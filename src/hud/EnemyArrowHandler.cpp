#include "hud/EnemyArrowHandler.h"

#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "hud/Window_QuestPointer.h"
#include "years/EnemyChangeEra.h"

void EnemyArrowHandler::OnCreated() {
    if (const auto* era = gameObject().getComponent<EnemyChangeEra>()) colorCode = era->color;
}

void EnemyArrowHandler::OnFirstFrame() {
    pointers.clear();
    scene().forEachObject([this](host::GameObject& object) {
        for (Window_QuestPointer* pointer : object.getComponents<Window_QuestPointer>()) pointers.emplace_back(pointer);
    });
    if (gameObject().childCount() == 0) return;
    host::GameObject& marker = gameObject().child(0);
    for (const host::Ref<Window_QuestPointer>& pointer : pointers)
        if (pointer->color == colorCode) pointer->SetTargetPosition(marker);
}
