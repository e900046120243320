/*
 * Copies two randomly drawn templates to fixed places at the first frame, then counts down and
 * does the same once more at two other places. The running flag is cleared after the second pair,
 * which ends the work of the update.
 */
#include "arena/CreateObjects.h"

#include <algorithm>

#include "common/Quat.h"
#include "host/base/DevLog.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/FrameTime.h"
#include "host/core/Scene.h"

namespace {
constexpr Vec3 firstPair[2] = {{1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f}};
constexpr Vec3 secondPair[2] = {{4.0f, 4.0f, 1.0f}, {6.0f, 6.0f, 1.0f}};
// The count stops at 1, not 0: from the default 5 seconds the second pair appears after about 4.
constexpr float countdownEnd = 1.0f;
}  // namespace

void CreateObjects::OnFirstFrame() {
    timerIsRunning = true;
    CreatePair(firstPair[0], firstPair[1]);
}

void CreateObjects::OnUpdate() {
    if (!timerIsRunning) return;
    // The frame that brings the time down to 1 or less still returns here; the pair is created on
    // the next update.
    if (timeRemaining > countdownEnd) {
        timeRemaining -= time().deltaTime;
        return;
    }
    engine().devLog().write("Time has run out. Object created. ");
    CreatePair(secondPair[0], secondPair[1]);
    timeRemaining = 0.0f;
    timerIsRunning = false;
}

void CreateObjects::CreatePair(Vec3 first, Vec3 second) {
    // The two draws are independent, so both copies may come from the same template.
    const int firstIndex = DrawTemplate();
    const int secondIndex = DrawTemplate();
    CreateCopy(firstIndex, first);
    CreateCopy(secondIndex, second);
}

// Uniform over the first four templates; over all of them when there are fewer; -1 when there is none.
int CreateObjects::DrawTemplate() {
    const int available = std::min(drawnTemplates, static_cast<int>(spawnlanacakObjeler.size()));
    return available > 0 ? engine().random().range(0, available) : -1;
}

void CreateObjects::CreateCopy(int index, Vec3 position) {
    // DrawTemplate returns -1 for an empty list, which must not reach the index below.
    if (index < 0) return;
    const host::Ref<host::GameObject>& source = spawnlanacakObjeler[static_cast<std::size_t>(index)];
    if (source) scene().instantiate(*source, position, Quat::identity());
}
