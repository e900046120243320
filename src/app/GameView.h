#pragma once
#include "app/RgbaImage.h"
#include "app/SceneCollector.h"
#include "app/SceneDrawList.h"
#include "app/SceneRenderer.h"
#include "app/UiRenderer.h"

class Platform;
class StoreNotice;

namespace host {
class Engine;
}

// One frame's picture: the 3D view through the main camera over a wide ground, then the UI over it.
class GameView {
public:
    static constexpr Color groundColor{0.56f, 0.66f, 0.50f, 1.0f};
    static constexpr float groundHeight = -0.01f;  // just under a floor that the game puts at height 0

    explicit GameView(Platform& platform);

    void draw(host::Engine& engine);
    // Draws `notice` over the UI from now on.
    void showNotice(StoreNotice& notice) { notice_ = &notice; }
    // Waits until the drawing is done (benchmarks).
    static void finish();
    RgbaImage capture() const;
    std::size_t lastInstanceCount() const { return list_.instanceCount(); }

private:
    void drawScene(host::Engine& engine, int pixelWidth, int pixelHeight);

    Platform& platform_;
    SceneCollector collector_;
    SceneDrawList list_;
    SceneRenderer sceneRenderer_;
    UiRenderer uiRenderer_;
    StoreNotice* notice_ = nullptr;
};
