/*
 * Checks how the crowd's year turns into an era and what a change of era does to the members'
 * outfits, weapons, head accessories and poses, and to the level-up text and effect. Each test
 * builds the player's whole crowd, sets the year directly, runs a frame and reads the scene back.
 * ChangeEra is added by the test and not by the scene, so that members can be altered before its
 * first update. Once the match has started, the play count of the effect tells how many switches
 * took place.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "common/EraTable.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/view/Animator.h"
#include "host/view/ParticleEffect.h"
#include "hud/PopTextHandler.h"
#include "hud/VFXHandler.h"
#include "match/GameManager.h"
#include "support/MemberBuilder.h"
#include "years/AnimatorHandler.h"
#include "years/ChangeEra.h"
#include "years/PlayerYear.h"

namespace mb = member_builder;

namespace {

// The player's crowd with a handler and animator on every member, its year, its effect and the level-up text.
class PlayerCrowdScene {
public:
    PlayerCrowdScene() {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 64);
        host::Scene& scene = engine.scene();
        crowd = &mb::buildCrowd(scene, "Player", mb::player);
        for (int slot = 0; slot < memberSlotCount; ++slot) {
            host::GameObject& member = mb::memberOf(*crowd, mb::player, slot);
            member.addComponent<host::Animator>();
            member.addComponent<AnimatorHandler>();
        }
        levelUpText = &scene.createObject("Level Up");
        // Hidden at the start, so that finding it active later proves that a switch showed it.
        levelUpText->setActive(false);
        // With a single entry there is no other text that the handler could pick.
        scene.createObject("PopTexts").addComponent<PopTextHandler>().popTexts = {levelUpText};
        effect = &scene.createObject("Effect", crowd).addComponent<host::ParticleEffect>();
        crowd->addComponent<VFXHandler>().particleVFX = {effect};
        year = &crowd->addComponent<PlayerYear>();
    }
    // The pointers below lead into this object's own engine; in a copy they would still lead into
    // the first one.
    PlayerCrowdScene(const PlayerCrowdScene&) = delete;

    ChangeEra& addChangeEra() { return crowd->addComponent<ChangeEra>(); }

    host::GameObject& member(int slot) const { return mb::memberOf(*crowd, mb::player, slot); }

    // Exactly the era's outfit and weapon are shown on `slot`.
    void expectDressedFor(int slot, int era) const {
        // Goes through every era and not just the expected one, so an outfit or weapon left on
        // from another era fails too.
        for (int e = firstEra; e <= lastEra; ++e) {
            // Eras count from firstEra but the name tables from 0, so era 3 is found at index 2.
            const auto column = static_cast<std::size_t>(e - firstEra);
            EXPECT_EQ(mb::outfitOf(member(slot), eraOutfitNames[column]).activeSelf(), e == era)
                << "slot " << slot << " era " << e;
            EXPECT_EQ(mb::weaponOf(member(slot), mb::player, eraWeaponNames[column]).activeSelf(), e == era)
                << "slot " << slot << " era " << e;
        }
    }

    // Only `shown` of the head accessories is active on `slot` (none for an empty name).
    void expectHeadAccessory(int slot, std::string_view shown) const {
        for (std::string_view name : headAccessoryNames)
            EXPECT_EQ(mb::headAccessoryOf(member(slot), name).activeSelf(), name == shown)
                << "slot " << slot << " " << name;
    }

    host::Engine engine;
    host::GameObject* crowd = nullptr;
    host::GameObject* levelUpText = nullptr;
    host::ParticleEffect* effect = nullptr;
    PlayerYear* year = nullptr;
};

TEST(ChangeEraTest, TheYearPicksTheEraAtItsBounds) {
    struct Case {
        float year;
        int era;
        const char* outfit;
        const char* weapon;
        const char* pose;
    };
    // A bound belongs to the later era: 349.9 is still era 1 and 350 is era 2, just as 2149 is era
    // 6 and 2150 is era 7.
    for (const Case c :
         {Case{349.9f, 1, "Out_Caveman.001", "Rock", "onThrow"}, Case{350.0f, 2, "Out_Viking.001", "Axe", "onThrow"},
          Case{2006.0f, 6, "Agent_Outfit.001", "Pistol", "onPistol"},
          Case{2149.0f, 6, "Agent_Outfit.001", "Pistol", "onPistol"},
          Case{2150.0f, 7, "Radiation_Out.001", "FlameThrower", "onFlame"}}) {
        SCOPED_TRACE(c.year);
        // A new scene for each case, so that the era is chosen from the year alone and not as a
        // switch from the case before.
        PlayerCrowdScene s;
        ChangeEra& changeEra = s.addChangeEra();
        s.year->playerYearValue = c.year;
        s.engine.runFrame();
        EXPECT_EQ(changeEra.currentEra, c.era);
        s.expectDressedFor(0, c.era);
        // Slot 36 is the last of the 37. Together with slot 0, which has a name of its own, it
        // covers both ends of the formation.
        s.expectDressedFor(36, c.era);
        // The names are spelled out here because expectDressedFor reads them from the era tables
        // and would not notice a wrong order there.
        EXPECT_TRUE(mb::outfitOf(s.member(36), c.outfit).activeSelf());
        EXPECT_TRUE(mb::weaponOf(s.member(36), mb::player, c.weapon).activeSelf());
        EXPECT_TRUE(s.member(36).getComponent<host::Animator>()->getBool(c.pose));
    }
}

TEST(ChangeEraTest, AJumpOverSeveralErasSwitchesOnceStraightToTheLast) {
    PlayerCrowdScene s;
    // Set after the scene is built, since its constructor resets the shared fields.
    GameManager::isGameStarted = true;
    ChangeEra& changeEra = s.addChangeEra();
    s.year->playerYearValue = 300.0f;
    s.engine.runFrame();
    ASSERT_EQ(s.effect->playCount(), 1);  // the first frame dresses era 1

    // From 300 to 800 the year passes all of era 2, which begins at 350, and lands in era 3.
    s.year->playerYearValue = 800.0f;
    // Going through one era per frame would show up within three frames as more than one further
    // play of the effect.
    s.engine.runFrames(3);
    EXPECT_EQ(s.effect->playCount(), 2);
    EXPECT_EQ(changeEra.currentEra, 3);
    s.expectDressedFor(0, 3);
    EXPECT_TRUE(mb::outfitOf(s.member(0), "Indian_Equipment.001").activeSelf());
    EXPECT_TRUE(mb::weaponOf(s.member(0), mb::player, "Bow").activeSelf());
    s.expectHeadAccessory(0, "Indian_Hat");
    EXPECT_TRUE(s.member(12).getComponent<host::Animator>()->getBool("onArrow"));
    EXPECT_EQ(s.member(12).getComponent<AnimatorHandler>()->currentWeapon, 3);
}

TEST(ChangeEraTest, HeadAccessoriesFollowTheEraAndEraOneKeepsTheContentOnes) {
    struct Case {
        float year;
        std::string_view shown;
    };
    // Every member starts with the Roman helmet on. Year 100 is era 1, which leaves it alone; the
    // later eras have to take it off, and at 2200, in era 7, nothing replaces it.
    for (const Case c : {Case{100.0f, "Roman_Helmet"}, Case{400.0f, "Viking_Helmet"}, Case{1800.0f, "Soldier_Helmet"},
                         Case{2100.0f, "Agent_Glass"}, Case{2200.0f, ""}}) {
        SCOPED_TRACE(c.year);
        PlayerCrowdScene s;
        for (int slot = 0; slot < memberSlotCount; ++slot)
            mb::headAccessoryOf(s.member(slot), "Roman_Helmet").setActive(true);
        s.addChangeEra();
        s.year->playerYearValue = c.year;
        s.engine.runFrame();
        s.expectHeadAccessory(0, c.shown);
        s.expectHeadAccessory(36, c.shown);
    }
}

TEST(ChangeEraTest, ASwitchShowsTheLevelUpTextAndEffectOnlyOnceTheMatchHasStarted) {
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started);
        PlayerCrowdScene s;
        GameManager::isGameStarted = started;
        s.addChangeEra();
        s.year->playerYearValue = 1200.0f;
        s.engine.runFrame();
        s.expectDressedFor(0, 4);
        // The clothes change in both cases; just the text and the effect depend on the match
        // having started.
        EXPECT_EQ(s.levelUpText->activeSelf(), started);
        EXPECT_EQ(s.effect->playCount(), started ? 1 : 0);
    }
}

TEST(ChangeEraTest, HiddenAndInactiveMembersAreDressedTooButOnlyActiveOnesGetThePose) {
    PlayerCrowdScene s;
    // Slot 20 is switched off, while slot 30 is merely moved far out of sight and stays active.
    // Both are dressed, but the pose reaches only the active one.
    s.member(20).setActive(false);
    s.member(30).transform().setLocalPosition({0.0f, 10000.0f, 0.0f});
    s.addChangeEra();
    s.year->playerYearValue = 1600.0f;
    s.engine.runFrame();
    s.expectDressedFor(20, 5);
    s.expectDressedFor(30, 5);
    EXPECT_TRUE(s.member(30).getComponent<host::Animator>()->getBool("onRifle"));
    EXPECT_FALSE(s.member(20).getComponent<host::Animator>()->getBool("onRifle"));
}

}  // namespace
