/*
 * Schedules the copy's destruction as soon as it is made; without a template nothing is thrown.
 */
#include "arena/ShurikenCreate.h"

#include "host/core/Scene.h"

void ShurikenCreate::OnEnabled() {
    if (!shuriken) return;
    host::GameObject& star = scene().instantiate(*shuriken, transform().position(), transform().rotation());
    shurikenClone = star;
    scene().destroy(star, starSeconds);
}
