/*
 * Opens an end screen once: a screen that is already active is left alone, so a repeated call
 * neither reopens it nor replays its sound.
 */
#include "arena/EndScreens.h"

#include "host/core/Scene.h"
#include "hud/FeedbackSounds.h"

void EndScreens::Open(const host::Scene& scene, std::string_view screen) {
    host::GameObject* screens = scene.findWithTag("UI");
    host::GameObject* opened = screens ? screens->findChild(screen) : nullptr;
    if (!opened || opened->activeSelf()) return;
    opened->setActive(true);
    FeedbackSounds::PlayIn(scene, screen == "Win_UI" ? SoundMoment::Win : SoundMoment::Loss);
}
