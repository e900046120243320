#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/Shared.h"

// Boot-scene start-up: starts the social SDK, survives every scene load, initialises analytics at its first
// frame and three frames later loads the launch scene (the game scene, or the gun arena for a launch there). When
// the boot scene is loaded again, its new copy removes itself and the surviving one loads the game scene three
// frames later.
class SDKInit : public host::ComponentOf<SDKInit> {
public:
    // The one live SDKInit of the process.
    inline static host::Shared<host::Ref<SDKInit>> instance{host::Ref<SDKInit>{}};

    static constexpr int gameSceneIndex = 1;
    int launchSceneIndex = gameSceneIndex;  // the scene the launch leads into, set by the content

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void StartSocialSdk();
    // Starts the three-frame wait that loads the scene `sceneIndex`, unless one is running.
    void StartSceneLoad(int sceneIndex);
    host::Routine LoadSceneAfterThreeFrames(int sceneIndex);

    bool isLoadPending_ = false;  // the three-frame wait is running
};
