/*
 * Checks a spawner that makes two copies at its start and two more when its countdown ends, then
 * stops. SpawnerScene seeds the generator and fills the template list before any frame runs.
 * copies() collects the scene roots that bear a template's name, in creation order, so that they
 * can be matched one by one with the expected draws and positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropsScene.h"
#include "arena/CreateObjects.h"
#include "common/Quat.h"
#include "host/base/DevLogCapture.h"
#include "host/base/Random.h"

namespace {

using propstest::PropsScene;

const std::vector<std::string> templateNames{"A", "B", "C", "D", "E"};

struct SpawnerScene : PropsScene {
    explicit SpawnerScene(std::size_t templateCount = 5) {
        engine.random().seed(9);
        spawner = &object("Spawner").addComponent<CreateObjects>();
        // templateCount may be at most five, the number of names to index.
        for (std::size_t i = 0; i < templateCount; ++i)
            spawner->spawnlanacakObjeler.push_back(templateObject(templateNames[i]));
    }

    // Copies at the scene root, in the order they were made.
    std::vector<host::GameObject*> copies() {
        std::vector<host::GameObject*> found;
        for (const auto& root : scene().roots())
            for (const std::string& name : templateNames)
                if (root->name() == name) found.push_back(root.get());
        return found;
    }

    CreateObjects* spawner = nullptr;
};

TEST(CreateObjectsTest, TwoRandomCopiesAtTheStartAndTwoMoreAboutFourSecondsLaterThenNoMore) {
    SpawnerScene world;
    host::DevLogCapture log(world.engine.devLog());
    host::Random expected(9);
    std::vector<std::string> drawn;
    // Repeats the spawner's draws from the same seed in the same order: the first two belong to
    // the first frame, the last two to the end of the countdown.
    for (int i = 0; i < 4; ++i) drawn.push_back(templateNames[static_cast<std::size_t>(expected.range(0, 4))]);
    const std::vector<Vec3> positions{{1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f}, {4.0f, 4.0f, 1.0f}, {6.0f, 6.0f, 1.0f}};

    world.engine.runFrame();
    EXPECT_TRUE(world.spawner->timerIsRunning);
    EXPECT_EQ(world.copies().size(), 2u);
    // 3.9 s falls just short of the countdown's end and the further 0.2 s passes it, which
    // brackets the moment without relying on an exact frame.
    world.engine.runFor(3.9);
    EXPECT_EQ(world.copies().size(), 2u);
    EXPECT_FALSE(log.contains("Time has run out"));
    world.engine.runFor(0.2);
    const std::vector<host::GameObject*> copies = world.copies();
    ASSERT_EQ(copies.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(copies[i]->name(), drawn[i]);
        EXPECT_EQ(copies[i]->transform().position(), positions[i]);
        EXPECT_EQ(copies[i]->transform().rotation(), Quat::identity());
    }
    // Comparing the whole log also proves that the message came only once.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Time has run out. Object created. "}));
    EXPECT_FALSE(world.spawner->timerIsRunning);
    EXPECT_EQ(world.spawner->timeRemaining, 0.0f);

    world.engine.runFor(10.0);
    EXPECT_EQ(world.copies().size(), 4u);
}

TEST(CreateObjectsTest, ShortOrGappedTemplateListsCopyWhatThereIs) {
    const struct {
        const char* name;
        std::size_t templates;
        bool firstMissing;
        // One template serves all four draws, two at the start and two at the end; a missing entry
        // gives no copy, yet the countdown still finishes.
        std::size_t expectedCopies;
    } cases[] = {{"none", 0, false, 0}, {"one", 1, false, 4}, {"one missing", 1, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpawnerScene world(c.templates);
        if (c.firstMissing) world.spawner->spawnlanacakObjeler[0].reset();
        world.engine.runFor(5.0);
        EXPECT_EQ(world.copies().size(), c.expectedCopies);
        EXPECT_FALSE(world.spawner->timerIsRunning);
    }
}

}  // namespace
