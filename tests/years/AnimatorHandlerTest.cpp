/*
 * Drives the attack, pose and walking handlers of crowd members in a small engine and reads back
 * what they leave behind: trigger counts, animator bools and thrown copies. The fixture tests call
 * Fire or ChangeWeapon on two members directly and then step the engine, because an attack comes
 * only after a wait. The later tests build their own scenes and set the crowd controller's fields
 * by hand, then compare the members' animators with them after a frame. Every scene starts by
 * resetting the shared fields and fixing the frame time, so the results depend neither on earlier
 * tests nor on the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/view/Animator.h"
#include "movement/EnemyController.h"
#include "movement/PlayerController.h"
#include "years/AnimatorHandler.h"
#include "years/EnemyAnimatorHandler.h"
#include "years/MovementRotationProjectile.h"

namespace {

// A power of two is exact in binary, so summed frames do not drift: 64 of them make exactly one
// second. The time bounds below rely on this.
constexpr float frame = 1.0f / 64;

// Two members of a crowd that throw a rock in era 1 and nothing in era 2, and a target to throw at.
class AnimatorHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frame);
        host::Scene& scene = engine.scene();
        templates = &scene.createObject("templates");
        // The template carries the projectile component itself, so it must sit under an inactive
        // holder: there it neither flies nor turns up among the thrown copies.
        templates->setActive(false);
        host::GameObject& rock = scene.createObject("Rock projectile", templates);
        // With speed 0 a copy stays where it was thrown and never reaches the target, so it can
        // still be counted later in the test.
        rock.addComponent<MovementRotationProjectile>().speed = 0.0f;
        scene.createObject("model", &rock);
        host::GameObject& crowd = scene.createObject("Player");
        // The turned crowd makes a member's world position and rotation differ from its local
        // ones, so a copy placed with local values would not match.
        crowd.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        for (float x : {1.0f, 3.0f}) {
            host::GameObject& member = scene.createObject("member", &crowd);
            member.transform().setLocalPosition({x, 0.0f, 0.0f});
            animators.push_back(&member.addComponent<host::Animator>());
            auto& handler = member.addComponent<AnimatorHandler>();
            // The list starts at era 1: entry 0 is the rock for era 1, and entry 1 is empty for
            // era 2.
            handler.objectsToThrow = {rock, nullptr};
            handlers.push_back(&handler);
        }
        target = &scene.createObject("Target");
        target->transform().setPosition({0.0f, 0.0f, 50.0f});
        engine.runFrame();
    }

    std::vector<MovementRotationProjectile*> projectiles() {
        return engine.scene().findObjectsOfType<MovementRotationProjectile>();
    }

    host::Engine engine;
    host::GameObject* templates = nullptr;  // inactive holder of the thrown-object templates
    std::vector<host::Animator*> animators;
    std::vector<AnimatorHandler*> handlers;
    host::GameObject* target = nullptr;
};

TEST_F(AnimatorHandlerTest, AnEraWithoutAnObjectToThrowPlaysNoAttack) {
    for (AnimatorHandler* handler : handlers) {
        // Both ways of having nothing to throw: era 2 has an empty entry, and era 8 lies past the
        // end of the list.
        handler->Fire(2, target, 1.0f);
        handler->Fire(8, target, 1.0f);
    }
    // Longer than an attack could take, which is at most 0.5 s of waiting plus half of the 1 s
    // delay, so a late attack cannot pass for a missing one.
    engine.runFor(2.0);
    EXPECT_EQ(animators[0]->triggerCount("FireTrigger"), 0);
    EXPECT_TRUE(projectiles().empty());
}

// Each member draws its own wait in [0, 0.5] s when fired, then sets the trigger and throws delay / 2 later.
TEST_F(AnimatorHandlerTest, EachMemberAttacksAfterItsOwnRandomWaitAndThrowsHalfTheDelayLater) {
    constexpr uint32_t seed = 7;
    constexpr float delay = 0.4f;
    // The engine's generator and a separate one get the same seed and so yield the same sequence.
    // The loop below must draw in the order in which the members fire, or the expected waits would
    // be swapped.
    engine.random().seed(seed);
    host::Random expected(seed);
    const double firedAt = engine.time().time;
    std::vector<double> triggerDue;
    for (AnimatorHandler* handler : handlers) {
        handler->Fire(1, target, delay);
        triggerDue.push_back(firedAt + expected.range(0.0f, AnimatorHandler::randomizer));
    }
    // -1 means not seen yet, so the loop records just the first frame of each event.
    std::vector<double> triggeredAt(handlers.size(), -1.0), thrownAt(handlers.size(), -1.0);
    // One second covers the latest throw, which is due 0.5 + 0.2 = 0.7 s after firing.
    while (engine.time().time < firedAt + 1.0) {
        engine.runFrame();
        const double now = engine.time().time;
        for (std::size_t i = 0; i < handlers.size(); ++i)
            if (triggeredAt[i] < 0 && animators[i]->triggerCount("FireTrigger") == 1) triggeredAt[i] = now;
        // A copy does not tell who threw it, so the count is used: thrownAt[i] is the first frame
        // with more than i projectiles in the scene.
        const std::size_t thrown = projectiles().size();
        for (std::size_t i = 0; i < thrown && i < handlers.size(); ++i)
            if (thrownAt[i] < 0) thrownAt[i] = now;
    }
    // Throws are recorded in order of time, not by member, so the due times are sorted to match.
    // With waits of 0.3 and 0.1 s the throws are due after 0.1 + 0.2 and 0.3 + 0.2 s.
    std::vector<double> thrownDue = triggerDue;
    std::sort(thrownDue.begin(), thrownDue.end());
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        EXPECT_GE(triggeredAt[i], triggerDue[i] - 1e-5) << i;
        EXPECT_LE(triggeredAt[i], triggerDue[i] + frame) << i;
        EXPECT_GE(thrownAt[i], thrownDue[i] + delay / 2 - 1e-5) << i;
        // The trigger can come up to one frame after it is due, and the wait for the throw ends on
        // a frame too, hence two frames of slack here and one for the trigger. The 1e-5 absorbs
        // rounding.
        EXPECT_LE(thrownAt[i], thrownDue[i] + delay / 2 + 2 * frame) << i;
    }
    EXPECT_EQ(animators[0]->triggerCount("FireTrigger"), 1);
    for (MovementRotationProjectile* projectile : projectiles()) EXPECT_EQ(projectile->Target().get(), target);
}

TEST_F(AnimatorHandlerTest, TheThrownCopyStartsAtTheMemberWithTheMembersRotation) {
    // A plain object without a projectile component: nothing moves it or puts it away, so its
    // starting pose can still be read after the run.
    host::GameObject& marker = engine.scene().createObject("Marker", templates);
    handlers[1]->objectsToThrow = {marker};
    // Without a delay the throw is due together with the trigger, at most 0.5 s from now, so 0.6 s
    // is enough.
    handlers[1]->Fire(1, target, 0.0f);
    engine.runFor(0.6);
    host::GameObject* copy = engine.scene().find("Marker");
    ASSERT_NE(copy, nullptr);
    const host::Transform& from = handlers[1]->transform();
    EXPECT_NEAR(distance(copy->transform().position(), from.position()), 0.0f, 1e-4f);
    // The dot product of two unit quaternions is 1 when they hold the same rotation.
    EXPECT_NEAR(dot(copy->transform().rotation(), from.rotation()), 1.0f, 1e-5f);
}

TEST_F(AnimatorHandlerTest, ATargetGoneBeforeTheThrowLeavesTheProjectileWithoutTarget) {
    handlers[0]->Fire(1, target, 0.0f);
    // The target goes after Fire has taken it but before the wait has run out, so what the handler
    // kept no longer leads to an object when it throws.
    engine.scene().destroy(*target);
    engine.runFor(0.6);
    for (MovementRotationProjectile* projectile : projectiles()) EXPECT_FALSE(projectile->Target());
}

TEST_F(AnimatorHandlerTest, ChangeWeaponSetsTheEraPoseAndKeepsEarlierOnes) {
    struct Case {
        int era;
        const char* pose;
    };
    // Eras 1, 2 and 4 share a pose, so the bool alone cannot tell them apart; currentWeapon is
    // checked with it.
    const std::vector<Case> cases = {{1, "onThrow"}, {2, "onThrow"},  {3, "onArrow"}, {4, "onThrow"},
                                     {5, "onRifle"}, {6, "onPistol"}, {7, "onFlame"}};
    for (const Case& c : cases) {
        handlers[0]->ChangeWeapon(c.era);
        EXPECT_EQ(handlers[0]->currentWeapon, c.era);
        EXPECT_TRUE(animators[0]->getBool(c.pose)) << c.era;
    }
    EXPECT_TRUE(animators[0]->getBool("onArrow"));  // pose bools are never set back

    // The numbers just outside eras 1 to 7 are stored like the others but set no pose.
    for (const int outside : {0, 8}) {
        handlers[1]->ChangeWeapon(outside);
        EXPECT_EQ(handlers[1]->currentWeapon, outside);
    }
    // This member has been given only 0 and 8, so its untouched bools show that neither was mapped
    // to a pose.
    for (const Case& c : cases) EXPECT_FALSE(animators[1]->getBool(c.pose)) << c.pose;
}

// The crowd's speed is set directly: before the match starts its controller leaves it alone.
TEST(MemberWalkingTest, MembersWalkFromACrowdSpeedOfOneTenth) {
    host::SharedFields::resetAll();
    host::Engine engine;
    engine.setFixedFrameTime(frame);
    host::GameObject& crowd = engine.scene().createObject("Player");
    auto& controller = crowd.addComponent<PlayerController>();
    // The handler is handed no controller; its place below the crowd is the only link between
    // them.
    host::GameObject& member = engine.scene().createObject("Animator", &crowd);
    auto& animator = member.addComponent<host::Animator>();
    member.addComponent<AnimatorHandler>();
    // 0.1 still counts as walking and 0.09 does not. The values alternate so that the bool has to
    // change in both directions.
    for (const auto& [speed, walks] :
         {std::pair{0.1f, true}, std::pair{0.09f, false}, std::pair{1.0f, true}, std::pair{0.0f, false}}) {
        controller.direction = {speed, 0.0f, 0.0f};
        engine.runFrame();
        EXPECT_EQ(animator.getBool("isWalking"), walks) << speed;
    }
}

// The crowd's walking flag is set directly: before the match starts its controller leaves it alone. Members that
// join later, or come back after a while inactive, show the crowd's state; a member gone meanwhile is passed by.
TEST(EnemyAnimatorHandlerTest, MembersShowTheRivalCrowdsWalkingWhenEverTheyJoin) {
    host::SharedFields::resetAll();
    host::Engine engine;
    engine.setFixedFrameTime(frame);
    host::Scene& scene = engine.scene();
    host::GameObject& crowd = scene.createObject("Rival");
    auto& controller = crowd.addComponent<EnemyController>();
    // Makes a member the way the crowd gets one during a match: a child of the crowd with its own
    // animator and handler, added at whatever moment the test calls it.
    const auto addMember = [&] {
        host::GameObject& member = scene.createObject("EnemyAnimator", &crowd);
        host::Animator& animator = member.addComponent<host::Animator>();
        member.addComponent<EnemyAnimatorHandler>();
        return &animator;
    };
    host::Animator* first = addMember();
    host::GameObject* gone = &scene.createObject("EnemyAnimator", &crowd);
    gone->addComponent<EnemyAnimatorHandler>();
    engine.runFrame();

    controller.isEnemyWalking = true;
    engine.runFrame();
    EXPECT_TRUE(first->getBool("isWalking"));

    // Joins when the flag is already true. A handler that reacted only to a change of the flag
    // would leave this member standing.
    host::Animator* late = addMember();
    // Goes inactive with isWalking still true in its animator and so misses the change to false
    // below; it has to catch up once it is active again.
    first->gameObject().setActive(false);
    engine.runFrame();
    EXPECT_TRUE(late->getBool("isWalking"));

    // Removed in the same frame in which the flag changes, so passing the new state on must not
    // stop at this member before it reaches the later one.
    scene.destroy(*gone);
    controller.isEnemyWalking = false;
    engine.runFrame();
    EXPECT_FALSE(late->getBool("isWalking"));
    first->gameObject().setActive(true);
    engine.runFrame();
    EXPECT_FALSE(first->getBool("isWalking"));
}

TEST(EnemyAnimatorHandlerTest, ARivalMemberThrowsItsErasObjectAtTheTarget) {
    host::SharedFields::resetAll();
    host::Engine engine;
    engine.setFixedFrameTime(frame);
    host::Scene& scene = engine.scene();
    host::GameObject& templates = scene.createObject("templates");
    templates.setActive(false);
    host::GameObject& spear = scene.createObject("Spear projectile", &templates);
    spear.addComponent<MovementRotationProjectile>();
    host::GameObject& member = scene.createObject("EnemyAnimator");
    auto& animator = member.addComponent<host::Animator>();
    auto& handler = member.addComponent<EnemyAnimatorHandler>();
    // Only the fourth entry, for era 4, is filled. Of the two Fire calls below, the one for era 1
    // therefore adds neither a trigger nor a projectile.
    handler.objectsToThrow = {nullptr, nullptr, nullptr, spear};
    host::GameObject& target = scene.createObject("Player");
    // Far enough that the spear, at the default 10 units per second, is still in flight and
    // countable after one second.
    target.transform().setPosition({0.0f, 0.0f, 100.0f});
    engine.runFrame();

    handler.Fire(1, target, 0.5f);
    handler.Fire(4, target, 0.5f);
    handler.ChangeWeapon(4);
    engine.runFor(1.0);
    EXPECT_EQ(animator.triggerCount("FireTrigger"), 1);
    EXPECT_TRUE(animator.getBool("onThrow"));
    EXPECT_EQ(scene.findObjectsOfType<MovementRotationProjectile>().size(), 1u);
}

}  // namespace
