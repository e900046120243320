#include "arena/EndScreens.h"

#include "host/core/Scene.h"

void EndScreens::Open(const host::Scene& scene, std::string_view screen) {
    host::GameObject* screens = scene.findWithTag("UI");
    host::GameObject* opened = screens ? screens->findChild(screen) : nullptr;
    if (opened) opened->setActive(true);
}
