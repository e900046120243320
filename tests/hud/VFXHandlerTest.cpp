/*
 * Checks which particle effects a crowd's handler plays and when. A rival's handler collects the
 * effects on its own object and its children at creation, while the player's uses the configured
 * list, and both stay silent until the match has started. The win effects are separate objects
 * that are simply activated, whatever the match state.
 */
#include <gtest/gtest.h>

#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "hud/VFXHandler.h"
#include "match/GameManager.h"

using namespace host;

namespace {

class VFXHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 64);
    }
    // A rival crowd with one effect on its root and one on a child; created when activated.
    VFXHandler& enemyCrowd() {
        GameObject& root = engine.scene().createObject("EnemyCrowd");
        // Kept inactive while it is built, so that the child effect exists and isEnemy is set by
        // the time activation creates the handler. Activated earlier, the handler would have
        // nothing complete to collect.
        root.setActive(false);
        rootEffect = &root.addComponent<ParticleEffect>();
        childEffect = &engine.scene().createObject("Smoke", &root).addComponent<ParticleEffect>();
        VFXHandler& handler = root.addComponent<VFXHandler>();
        handler.isEnemy = true;
        root.setActive(true);
        return handler;
    }
    Engine engine;
    ParticleEffect* rootEffect = nullptr;
    ParticleEffect* childEffect = nullptr;
};

TEST_F(VFXHandlerTest, RivalEffectsAreCollectedAtCreationAndPlayOnlyOnceTheMatchHasStarted) {
    VFXHandler& handler = enemyCrowd();
    handler.PlayVFX();
    EXPECT_EQ(rootEffect->playCount() + childEffect->playCount(), 0);

    GameManager::isGameStarted = true;
    handler.PlayVFX();
    EXPECT_EQ(rootEffect->playCount(), 1);
    EXPECT_EQ(childEffect->playCount(), 1);
}

TEST_F(VFXHandlerTest, PlayerEffectsAreTheConfiguredOnes) {
    GameObject& player = engine.scene().createObject("PlayerCrowd");
    // Sits on the same object as the handler, where a rival's effect would be collected. Its count
    // must stay 0, because isEnemy is not set here.
    ParticleEffect& own = player.addComponent<ParticleEffect>();
    ParticleEffect& configured = engine.scene().createObject("LevelUpVFX").addComponent<ParticleEffect>();
    VFXHandler& handler = player.addComponent<VFXHandler>();
    handler.particleVFX = {configured};
    GameManager::isGameStarted = true;
    handler.PlayVFX();
    EXPECT_EQ(configured.playCount(), 1);
    EXPECT_EQ(own.playCount(), 0);
}

TEST_F(VFXHandlerTest, WinEffectsShowWhateverTheMatchState) {
    VFXHandler& handler = engine.scene().createObject("PlayerCrowd").addComponent<VFXHandler>();
    for (const char* name : {"Confetti", "Fireworks"}) {
        GameObject& effect = engine.scene().createObject(name);
        // Hidden first, so an active object at the end was shown by WinVFXPlay().
        effect.setActive(false);
        handler.winVFX.emplace_back(effect);
    }
    // With the start flag still down PlayVFX() would do nothing, which makes this the state that
    // tells the two methods apart.
    GameManager::isGameFinished = true;  // and never started
    handler.WinVFXPlay();
    for (const auto& effect : handler.winVFX) EXPECT_TRUE(effect->activeSelf()) << effect->name();
}

}  // namespace
