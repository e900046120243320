/*
 * Checks that a rival crowd whose year rises gets the outfit, weapon and pose of the new era, with
 * nothing put on its heads. The test sets the year by hand, runs one frame for each value and
 * reads the members back.
 */
#include <gtest/gtest.h>

#include "common/EraTable.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/view/Animator.h"
#include "support/MemberBuilder.h"
#include "years/EnemyAnimatorHandler.h"
#include "years/EnemyChangeEra.h"
#include "years/EnemyYear.h"

namespace mb = member_builder;

namespace {

TEST(EnemyChangeEraTest, ARivalIsDressedAndArmedForItsEraAndKeepsItsHeadHolderEmpty) {
    host::SharedFields::resetAll();
    host::Engine engine;
    engine.setFixedFrameTime(1.0f / 64);
    host::GameObject& crowd = mb::buildCrowd(engine.scene(), "Rival", mb::enemy);
    // Only this last slot gets an animator and a handler; the others are dressed without them.
    host::GameObject& member = mb::memberOf(crowd, mb::enemy, 36);
    auto& animator = member.addComponent<host::Animator>();
    member.addComponent<EnemyAnimatorHandler>();
    auto& year = crowd.addComponent<EnemyYear>();
    auto& changeEra = crowd.addComponent<EnemyChangeEra>();

    year.enemyYearValue = 100.0f;
    engine.runFrame();
    EXPECT_EQ(changeEra.currentEra, 1);
    EXPECT_TRUE(mb::weaponOf(member, mb::enemy, "Rock").activeSelf());

    // Jumps from era 1 straight to era 4, so the first era's outfit and rock have to be taken off
    // again.
    year.enemyYearValue = 1000.0f;
    engine.runFrame();
    EXPECT_EQ(changeEra.currentEra, 4);
    for (int slot : {0, 36}) {
        const host::GameObject& shown = mb::memberOf(crowd, mb::enemy, slot);
        EXPECT_TRUE(mb::outfitOf(shown, "Roman_Outfit.001").activeSelf());
        EXPECT_TRUE(mb::weaponOf(shown, mb::enemy, "Roman_Spear").activeSelf());
        EXPECT_FALSE(mb::weaponOf(shown, mb::enemy, "Rock").activeSelf());
        EXPECT_FALSE(mb::outfitOf(shown, "Out_Caveman.001").activeSelf());
        // Rival members are built with a head holder but no accessories in it, so the count also
        // shows that the switch creates none.
        EXPECT_EQ(shown.find(headHolderPath)->childCount(), 0u);
    }
    EXPECT_TRUE(animator.getBool("onThrow"));
    EXPECT_EQ(member.getComponent<EnemyAnimatorHandler>()->currentWeapon, 4);
}

}  // namespace
