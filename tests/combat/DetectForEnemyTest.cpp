#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/DetectForEnemy.h"
#include "common/MemberPaths.h"
#include "host/navigation/NavAgent.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/PhysicsModule.h"
#include "host/physics/Rigidbody.h"
#include "host/view/AudioSource.h"
#include "match/MatchScene.h"
#include "movement/EnemyController.h"
#include "years/EnemyAnimatorHandler.h"
#include "years/MovementRotationProjectile.h"

namespace {

using match_scene::MatchTest;

constexpr int strikeFrames = 192;  // the 3 s attack interval at 64 frames per second
constexpr int effectFrames = 48;   // 0.75 s from a strike to its effect
constexpr int soundFrames = 8;     // 0.125 s from a strike to its sound
constexpr int membersPerRival = 3;
constexpr float rangeSide = 8.0f;  // side of the square attack range around each rival
const Vec3 farAway{60.0f, 0.0f, 60.0f};

// The match scene with what a fight needs: bodies with colliders for the player's crowd and the rivals, and on each
// rival its controller, its audio source, a few throwing members and the detector on its attack-range child.
class DetectForEnemyTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        engine.addModule(std::make_unique<host::PhysicsModule>());
        engine.scenes().add(1, [this](host::Scene& scene) {
            match_scene::build(scene, layout);
            equip(scene);
        });
    }

    void equip(host::Scene& scene) {
        host::GameObject& templates = scene.createObject("Templates");
        templates.setActive(false);
        host::GameObject& rock = scene.createObject("Rock", &templates);
        rock.addComponent<MovementRotationProjectile>();
        scene.createObject("Model", &rock);
        host::GameObject& player = *scene.find("Player");
        player.transform().setPosition(playerPosition);
        player.addComponent<host::Rigidbody>().setKinematic(true);
        player.addComponent<host::BoxCollider>();
        for (std::size_t i = 0; i < layout.rivals.size(); ++i)
            equipRival(scene, *scene.find(match_scene::rivalName(i)), rivalPositions.at(i), rock);
    }

    static void equipRival(host::Scene& scene, host::GameObject& root, Vec3 position, host::GameObject& rock) {
        root.transform().setPosition(position);
        root.addComponent<host::NavAgent>();
        root.addComponent<EnemyController>();
        root.addComponent<host::AudioSource>();
        root.addComponent<host::BoxCollider>();
        for (int slot = 0; slot < membersPerRival; ++slot) {
            host::GameObject& member = scene.createObject(memberSlotName(enemyMemberName, slot), &root);
            member.addComponent<host::Animator>();
            member.addComponent<EnemyAnimatorHandler>().objectsToThrow.assign(eraCount, rock);
        }
        auto& crowd = *root.getComponent<CrowdHandlerEnemy>();  // sizes the range whatever the crowd's size
        crowd.baseFireRange = rangeSide;
        crowd.fireRangeIncrement = 0.0f;
        host::GameObject& range = scene.createObject("collider", &root);
        range.addComponent<host::BoxCollider>().setTrigger(true);
        auto& detector = range.addComponent<DetectForEnemy>();
        detector.throwSFX = {"throw"};
        detector.shotSFX = {"shot"};
    }

    // Loads the scene and starts the match at its next frame; returns that frame's number.
    uint64_t loadAndStart() {
        load();
        GameManager::isGameStarted = true;
        return engine.time().frameCount + 1;
    }
    void runSeconds(float seconds) { engine.runFrames(static_cast<int>(seconds * framesPerSecond)); }
    // Runs `frames` frames and returns, relative to `since`, the frames after which `value` had changed.
    std::vector<int> framesWhereChanged(const std::function<float()>& value, int frames, uint64_t since) {
        std::vector<int> changed;
        for (int frame = 0; frame < frames; ++frame) {
            const float before = value();
            engine.runFrame();
            if (value() != before) changed.push_back(static_cast<int>(engine.time().frameCount - since));
        }
        return changed;
    }
    void moveRival(std::size_t index, Vec3 position) { rival(index).transform().setPosition(position); }

    DetectForEnemy& detector(std::size_t index) {
        return *rival(index).findChild("collider")->getComponent<DetectForEnemy>();
    }
    host::AudioSource& rivalAudio(std::size_t index) { return *rival(index).getComponent<host::AudioSource>(); }
    int fireTriggers(std::size_t index) {
        int count = 0;
        for (int slot = 0; slot < membersPerRival; ++slot)
            count += rival(index)
                         .findChild(memberSlotName(enemyMemberName, slot))
                         ->getComponent<host::Animator>()
                         ->triggerCount("FireTrigger");
        return count;
    }
    std::function<float()> playerPointsValue() {
        return [this] { return static_cast<float>(playerPoints().livePoints); };
    }
    std::function<float()> rivalYearValue(std::size_t index) {
        return [this, index] { return rivalYear(index).enemyYearValue; };
    }

    Vec3 playerPosition{};
    std::vector<Vec3> rivalPositions{{3.0f, 0.0f, 0.0f}, farAway};
};

TEST_F(DetectForEnemyTest, StrikesThePlayerInRangeEveryThreeSecondsOnlyOnceTheMatchHasStarted) {
    layout.playerLivePoints = 1000;
    layout.rivals = {match_scene::Rival{}};
    load();
    runSeconds(2.0f);
    EXPECT_EQ(playerPoints().livePoints, 1000);
    EXPECT_EQ(fireTriggers(0), 0);
    EXPECT_TRUE(rivalAudio(0).history().empty());

    GameManager::isGameStarted = true;
    const uint64_t start = engine.time().frameCount + 1;
    EXPECT_EQ(framesWhereChanged(playerPointsValue(), 7 * framesPerSecond, start),
              (std::vector<int>{effectFrames, effectFrames + strikeFrames, effectFrames + 2 * strikeFrames}));
    EXPECT_EQ(playerPoints().livePoints, 850);
    EXPECT_EQ(rivalYear(0).enemyYearValue, 250.0f);
    // The animation of a strike lasts the whole interval, so the strike that follows it at once lands unanimated.
    EXPECT_EQ(fireTriggers(0), 2 * membersPerRival);
    const double startTime = static_cast<double>(start) / framesPerSecond;
    std::vector<double> soundTimes;
    for (const auto& sound : rivalAudio(0).history()) {
        EXPECT_EQ(sound.clip.name, "throw");
        EXPECT_EQ(sound.volume, 0.2f);
        soundTimes.push_back(sound.time - startTime);
    }
    ASSERT_EQ(soundTimes.size(), 2u);
    EXPECT_NEAR(soundTimes[0], soundFrames * frameTime, 1e-4);
    EXPECT_NEAR(soundTimes[1], (soundFrames + 2 * strikeFrames) * frameTime, 1e-4);
}

TEST_F(DetectForEnemyTest, AnotherRivalInRangeIsStruckBeforeThePlayerAndNeverBothAtOnce) {
    layout.playerLivePoints = 1000;
    layout.rivals = {{.livePoints = 1000}, {.livePoints = 1000}};
    rivalPositions = {{3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 3.0f}};
    const uint64_t start = loadAndStart();
    detector(1).clock.timerToAttack = 100.0f;  // the other rival only takes the blows
    engine.runFrame();
    EXPECT_NEAR(rival(0).transform().forward().z, 1.0f, 1e-4f);  // turned toward the other rival, not the player
    // Held from their enter contacts, both are targets at the first strike. Once a blow has dropped its target, the
    // next strike goes to whichever target a stay contact takes first, so only the clock is fixed from then on.
    std::vector<int> rivalHits, playerHits;
    for (int frame = 1; frame < 7 * framesPerSecond; ++frame) {
        const int rivalBefore = rivalPoints(1).livePoints, playerBefore = playerPoints().livePoints;
        engine.runFrame();
        const int at = static_cast<int>(engine.time().frameCount - start);
        if (rivalPoints(1).livePoints != rivalBefore) rivalHits.push_back(at);
        if (playerPoints().livePoints != playerBefore) playerHits.push_back(at);
    }
    ASSERT_FALSE(rivalHits.empty());
    EXPECT_EQ(rivalHits.front(), effectFrames);
    EXPECT_EQ(rivalBar(1).lastHitSource.get(), &rival(0));
    std::vector<int> allHits = rivalHits;
    allHits.insert(allHits.end(), playerHits.begin(), playerHits.end());
    std::sort(allHits.begin(), allHits.end());
    EXPECT_EQ(allHits, (std::vector<int>{effectFrames, effectFrames + strikeFrames, effectFrames + 2 * strikeFrames}));
}

TEST_F(DetectForEnemyTest, TwoRivalsStrikeThePlayerOnTheirOwnClocks) {
    layout.playerLivePoints = 1000;
    layout.rivals = {match_scene::Rival{}, match_scene::Rival{}};
    const uint64_t start = loadAndStart();
    engine.runFrames(100);
    moveRival(1, {-3.0f, 0.0f, 0.0f});  // comes into range 100 frames after the start
    const int seconds = 8;
    std::vector<int> firstHits, secondHits;
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
        const float first = rivalYear(0).enemyYearValue, second = rivalYear(1).enemyYearValue;
        engine.runFrame();
        const int at = static_cast<int>(engine.time().frameCount - start);
        if (rivalYear(0).enemyYearValue != first) firstHits.push_back(at);
        if (rivalYear(1).enemyYearValue != second) secondHits.push_back(at);
    }
    EXPECT_EQ(firstHits, (std::vector<int>{effectFrames + strikeFrames, effectFrames + 2 * strikeFrames}));
    ASSERT_EQ(secondHits.size(), 3u);
    EXPECT_GE(secondHits[0], 100 + effectFrames);  // struck at the first frame after its enter contact
    EXPECT_LE(secondHits[0], 101 + effectFrames);
    EXPECT_EQ(secondHits[1] - secondHits[0], strikeFrames);
    EXPECT_EQ(secondHits[2] - secondHits[1], strikeFrames);
    // Every blow of both landed on the player, the first rival's first one before this loop.
    EXPECT_EQ(playerPoints().livePoints, 1000 - 50 * (1 + 2 + 3));
}

TEST_F(DetectForEnemyTest, APlayerGoneBeforeTheBlowLandsTakesNoneAndTheRivalsFightOn) {
    layout.rivals = {{.livePoints = 1000}, {.livePoints = 1000}};
    const uint64_t start = loadAndStart();
    engine.runFrames(10);
    engine.scene().destroy(playerObject());
    engine.runFrames(effectFrames);
    EXPECT_EQ(rivalYear(0).enemyYearValue, 100.0f);

    moveRival(1, {7.0f, 0.0f, 0.0f});  // the rivals now have each other in range
    const std::vector<int> blowsTaken =
        framesWhereChanged([this] { return static_cast<float>(rivalPoints(1).livePoints); }, 2 * strikeFrames, start);
    EXPECT_EQ(blowsTaken, (std::vector<int>{strikeFrames + effectFrames, 2 * strikeFrames + effectFrames}));
    EXPECT_EQ(rivalBar(1).lastHitSource.get(), &rival(0));
    EXPECT_LT(rivalPoints(0).livePoints, 1000);
    EXPECT_EQ(rivalBar(0).lastHitSource.get(), &rival(1));
}

TEST_F(DetectForEnemyTest, FirearmErasSoundAShotAndTheOthersAThrow) {
    const struct {
        float year;
        const char* clip;
        float volume;
    } cases[] = {{100, "throw", 0.2f}, {1500, "shot", 0.1f}, {2006, "shot", 0.1f}, {2150, "throw", 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip + std::to_string(c.year));
        layout.rivals = {{.year = c.year}};
        loadAndStart();
        engine.runFrames(soundFrames + 1);
        ASSERT_EQ(rivalAudio(0).history().size(), 1u);
        EXPECT_EQ(rivalAudio(0).history()[0].clip.name, c.clip);
        EXPECT_EQ(rivalAudio(0).history()[0].volume, c.volume);
    }
}

TEST_F(DetectForEnemyTest, StayContactsTakeTargetsOnlyOnceTheCoolDownHasRunDown) {
    layout.rivals = {match_scene::Rival{}};
    rivalPositions = {farAway};
    load();
    DetectForEnemy& rivalDetector = detector(0);
    host::Collider& playerCollider = *playerObject().getComponent<host::BoxCollider>();
    host::GameObject& untagged = engine.scene().createObject("Crate");
    host::Collider& crate = untagged.addComponent<host::BoxCollider>();
    const struct {
        float coolDown;
        host::Collider* other;
        bool taken;
        float coolDownAfter;
    } cases[] = {
        {0.11f, &playerCollider, false, 0.11f}, {0.1f, &playerCollider, true, 1.0f}, {0.0f, &crate, false, 0.0f}};
    for (const auto& c : cases) {
        rivalDetector.playerYear = nullptr;
        rivalDetector.clock.detectCooldownTimer = c.coolDown;
        rivalDetector.OnTriggerStay(*c.other);
        EXPECT_EQ(static_cast<bool>(rivalDetector.playerYear), c.taken) << c.coolDown;
        EXPECT_EQ(rivalDetector.clock.detectCooldownTimer, c.coolDownAfter);
    }
    rivalDetector.OnTriggerExit(playerCollider);
    EXPECT_FALSE(rivalDetector.playerYear);
}

}  // namespace
