#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "content/GameSetup.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/core/SharedFields.h"

// An engine set up with the game's scenes from the repo's level data, at the runner's fixed frame time.
class RepoContentScene : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.0f / 60;

    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frameTime);
        setUpGame(engine, CROWD_CONTENT_DIR);
    }
    // Loads the scene of build index `index` and runs its first frame.
    void loadAndRunFirstFrame(int index) {
        engine.loadSceneNow(index);
        engine.runFrame();
    }

    host::Scene& scene() { return engine.scene(); }
    // The object at `path` (a failure, and the canvas in its place, when there is none).
    host::GameObject& object(std::string_view path) {
        host::GameObject* found = scene().find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? *found : *scene().find("Canvas");
    }

    host::Engine engine;
};
