#include "match/SDKInit.h"

#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/services/AnalyticsClient.h"
#include "host/services/SocialClient.h"

void SDKInit::OnCreated() {
    if (SDKInit* live = instance.get().get()) {
        scene().destroy(gameObject());
        // The boot scene was loaded again; this copy's own load would end with it, so the one that stays leads on.
        live->StartSceneLoad(gameSceneIndex);
    } else {
        instance = host::Ref<SDKInit>(this);
        gameObject().keepAcrossLoads();
    }
    StartSocialSdk();
}

void SDKInit::StartSocialSdk() {
    host::Engine& gameEngine = engine();
    host::SocialClient& social = gameEngine.social();
    if (social.isInitialized()) {
        social.activateApp();
        return;
    }
    // The engine outlives every scene, so the callbacks hold it rather than this component.
    social.initialize(
        [&gameEngine] {
            if (gameEngine.social().isInitialized()) {
                gameEngine.social().activateApp();
            } else {
                gameEngine.devLog().write("Failed to initialize the social SDK");
            }
        },
        [&gameEngine](bool isGameShown) { gameEngine.setTimeScale(isGameShown ? 1.0f : 0.0f); });
}

void SDKInit::OnFirstFrame() {
    engine().analytics().initialize();
    if (!gameObject().isPendingDestroy()) StartSceneLoad(launchSceneIndex);
}

void SDKInit::StartSceneLoad(int sceneIndex) {
    if (isLoadPending_) return;
    isLoadPending_ = true;
    startRoutine(LoadSceneAfterThreeFrames(sceneIndex));
}

host::Routine SDKInit::LoadSceneAfterThreeFrames(int sceneIndex) {
    co_await host::WaitFrames{3};
    isLoadPending_ = false;
    engine().loadScene(sceneIndex);
}
