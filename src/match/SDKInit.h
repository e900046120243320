#pragma once
#include "host/Component.h"
#include "host/Ref.h"
#include "host/Routine.h"
#include "host/Shared.h"

// Boot-scene start-up: starts the social SDK, survives every scene load, initialises analytics at its first
// frame and three frames later loads the game scene.
class SDKInit : public host::ComponentOf<SDKInit> {
public:
    // The one live SDKInit of the process.
    inline static host::Shared<host::Ref<SDKInit>> instance{host::Ref<SDKInit>{}};

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void StartSocialSdk();
    host::Routine LoadGameSceneAfterThreeFrames();
};
