/*
 * Defers the scene load through a routine, so the first frame can finish before the load is
 * requested.
 */
#include "match/WaitAndProceed.h"

#include "host/core/Engine.h"

namespace {
constexpr int gameSceneIndex = 1;
}

void WaitAndProceed::OnFirstFrame() { startRoutine(LoadGameSceneAtEndOfFrame()); }

host::Routine WaitAndProceed::LoadGameSceneAtEndOfFrame() {
    co_await host::WaitEndOfFrame{};
    engine().loadScene(gameSceneIndex);
}
